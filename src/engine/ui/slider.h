#pragma once
// A value between minValue and maxValue, set by dragging along the slider or by code. The value
// is always clamped (and rounded when wholeNumbers is set); onValueChanged fires whenever it
// actually changes, by drag or by setter. The fill image's rectangle grows from the start edge
// to the value, and the handle sits at the value.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection d);

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  // The fill's anchors and the handle's anchors follow the value.
  void setFillRect(RectTransform* fill);
  RectTransform* fillRect() const { return fill_.get(); }
  void setHandleRect(RectTransform* handle);
  RectTransform* handleRect() const { return handle_.get(); }

  // A pointer at this screen position (pixels) sets the value: the position along the track
  // (the handle's parent rectangle, else the slider's own) maps to min..max.
  void dragTo(Vec2 screenPx);

 protected:
  void Awake() override { updateVisuals(); }

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace engine
