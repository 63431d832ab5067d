#pragma once
// The paint picker widget's model: a current colour kept both as RGBA and as hue, saturation and
// value (so the hue survives a trip through grey), and a change event. Setting the colour it
// already has does nothing; any real change raises onValueChanged with the new colour.
#include "engine/core/component.h"
#include "engine/ui/color.h"
#include "engine/ui/ui_event.h"

namespace platform {

class ColorPicker : public engine::Component {
 public:
  engine::UiEvent<engine::Color> onValueChanged;

  engine::Color CurrentColor() const { return color_; }
  void setCurrentColor(engine::Color color);

  // Components, each 0..1 (hue as a fraction of the colour wheel).
  float R() const { return color_.r; }
  float G() const { return color_.g; }
  float B() const { return color_.b; }
  float A() const { return color_.a; }
  float H() const { return hue_; }
  float S() const { return saturation_; }
  float V() const { return value_; }

  // Sliders: each moves one component, clamped to 0..1.
  void setHue(float h);
  void setSaturation(float s);
  void setValue(float v);
  void setAlpha(float a);

 private:
  void applyHsv();
  void changeTo(engine::Color color);

  engine::Color color_ = engine::Color::white();
  float hue_ = 0;
  float saturation_ = 0;
  float value_ = 1;
};

// Conversions the widget works with; hue, saturation and value are 0..1.
engine::Color hsvToRgb(float h, float s, float v, float alpha);
void rgbToHsv(engine::Color c, float& h, float& s, float& v);

}  // namespace platform
