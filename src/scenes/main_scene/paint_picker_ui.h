#pragma once
// One car's paint picker on the upgrade screen: "colorPicker" + v, a card with a swatch of the
// current colour, hue, saturation, brightness and alpha sliders ("PaintHue" + v ...) and the hex
// field "hexInputField" (its HexColorField saves the paint). Hidden until the upgrade screen
// shows it.
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}
namespace platform {
class ColorPicker;
}
namespace game {
class HexColorField;
}

namespace scenes {

struct PaintPickerUi {
  engine::Handle<platform::ColorPicker> picker;  // on the card's object
  engine::Handle<game::HexColorField> hexField;
};

PaintPickerUi buildPaintPicker(engine::SceneObject& parent, int vehicle);

}  // namespace scenes
