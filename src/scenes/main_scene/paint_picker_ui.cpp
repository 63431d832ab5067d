/*
 * Builds the paint card of one vehicle around a ColorPicker, which holds the colour. Sliders write
 * to the picker, the hex field is given a handle to it, and the picker's change event then brings
 * the sliders and the swatch back in line. The vehicle number is appended to the object names to
 * tell the cards apart, except for "hexInputField", which is the same on each card.
 */
#include "scenes/main_scene/paint_picker_ui.h"

#include <array>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "game/garage/hex_color_field.h"
#include "platform/colorpicker/color_picker.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using ui::Layout;
using namespace kit::palette;

namespace {

using Picker = platform::ColorPicker;

// A slider's texts with the picker's getter and setter for that value, as member pointers, so one
// loop can build and refresh all the sliders.
struct Channel {
  const char* name;
  const char* caption;
  float (Picker::*read)() const;
  void (Picker::*write)(float);
};

constexpr std::array<Channel, 4> kChannels{{{"PaintHue", "HUE", &Picker::H, &Picker::setHue},
                                            {"PaintSaturation", "SAT", &Picker::S, &Picker::setSaturation},
                                            {"PaintValue", "BRIGHT", &Picker::V, &Picker::setValue},
                                            {"PaintAlpha", "ALPHA", &Picker::A, &Picker::setAlpha}}};

}  // namespace

PaintPickerUi buildPaintPicker(SceneObject& parent, int vehicle) {
  const std::string n = std::to_string(vehicle);
  engine::Image& box = kit::card(parent, "colorPicker" + n, Layout::at({0, 0}, {420, 196}, {28, 12}));
  SceneObject& c = box.gameObject();
  auto& picker = c.addComponent<Picker>();
  // The listeners below can outlive the picker or the controls, so they capture handles and check
  // them on each call instead of keeping references.
  const engine::Handle<Picker> pickerH = picker.handle<Picker>();
  kit::label(c, "PaintTitle" + n, Layout::at({0, 1}, {200, 34}, {20, -8}), "PAINT", 24, kGold, true,
              engine::TextAlignment::MiddleLeft);

  engine::Image& swatch = ui::makePanel(c, "PaintSwatch" + n, Layout::at({1, 0}, {100, 86}, {-16, 16}), picker.CurrentColor(), 16);
  const engine::Handle<engine::Image> swatchH = swatch.handle<engine::Image>();

  ui::SliderStyle style;
  style.track = kTrack;
  style.fill = kBlue;
  style.handleWidth = 26;
  std::array<engine::Handle<engine::Slider>, kChannels.size()> sliders;
  float y = -46;
  // Rows are 36 apart, from -46 down to -154, and the last caption ends at -184 in a card 196
  // high, so a fifth channel would not fit. The 16-unit slider is lowered by 7 to the middle of
  // its 30-unit caption.
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    const Channel& ch = kChannels[i];
    kit::label(c, std::string(ch.name) + "Caption" + n, Layout::at({0, 1}, {90, 30}, {20, y}), ch.caption, 18, kSoft, true,
                engine::TextAlignment::MiddleLeft);
    engine::Slider& s = ui::makeSlider(c, ch.name + n, Layout::at({0, 1}, {164, 16}, {112, y - 7}), 0, 1, (picker.*ch.read)(), style);
    s.onValueChanged.addListener([pickerH, write = ch.write](float value) {
      if (Picker* p = pickerH.get()) (p->*write)(value);
    });
    sliders[i] = s.handle<engine::Slider>();
    y -= 36;
  }

  // A red frame around the field (drawn under it) marks a typed text that was refused.
  engine::Image& refused = kit::plate(c, "hexRefused" + n, Layout::at({1, 1}, {158, 48}, {-12, -6}), kRed, 10);
  // The frame is 158 by 48 behind a field of 150 by 40, so 4 units of red show on each side once
  // it is activated.
  refused.gameObject().setActive(false);
  engine::InputField& field = ui::makeInputField(c, "hexInputField", Layout::at({1, 1}, {150, 40}, {-16, -10}), "#RRGGBB");
  // Room for "#" and eight digits, two more than the placeholder shows.
  field.setCharacterLimit(9);
  auto& hex = field.gameObject().addComponent<game::HexColorField>();
  hex.ColorPicker = pickerH;
  hex.refusedMark = refused.gameObject().handle();

  // The sliders and the swatch follow the picker, whoever changed it.
  picker.onValueChanged.addListener([pickerH, swatchH, sliders](Color color) {
    if (engine::Image* s = swatchH.get()) s->setColor(color);
    const Picker* p = pickerH.get();
    if (p == nullptr) return;
    // The sliders are set without notifying. Otherwise each would call its setter on the picker
    // again from inside the picker's own change event.
    for (std::size_t i = 0; i < kChannels.size(); ++i)
      if (engine::Slider* s = sliders[i].get()) s->setValueWithoutNotify((p->*kChannels[i].read)());
  });
  // The card starts hidden and is not returned itself; the picker is a component on it, so its
  // handle leads back to the card.
  c.setActive(false);
  return {pickerH, hex.handle<game::HexColorField>()};
}

}  // namespace scenes
