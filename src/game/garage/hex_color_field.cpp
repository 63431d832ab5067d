/*
 * Keeps a hex text field and a colour picker in step. Typed text goes through UpdateColor to the
 * picker, and the picker's change event goes through UpdateHex to the field and the saved paint.
 * Typed text is therefore never saved directly.
 */
#include "game/garage/hex_color_field.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "game/garage/main_menu_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/colorpicker/color_picker.h"
#include "platform/services/services.h"

namespace game {

namespace {
constexpr std::string_view kWrongFormat =
    "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)";
}

void HexColorField::Awake() {
  if (auto* input = gameObject().getComponent<engine::InputField>()) hexInputField = input->handle<engine::InputField>();
}

void HexColorField::Start() {
  if (engine::InputField* input = hexInputField.get()) {
    editListener_ = input->onEndEdit.addListener([this](const std::string& text) { UpdateColor(text); });
    changeListener_ = input->onValueChanged.addListener([this](const std::string&) { markRefused(false); });
    // The handle is copied because hexInputField is public and may be changed; OnDestroy must
    // remove the listeners from the input that received them.
    subscribedInput_ = hexInputField;
  }
  if (platform::ColorPicker* picker = ColorPicker.get()) {
    // Show the colour the picker starts with; it is saved only when it changes.
    if (engine::InputField* input = hexInputField.get()) input->setTextWithoutNotify(ColorToHex(toColor32(picker->CurrentColor())));
    pickerListener_ = picker->onValueChanged.addListener([this](engine::Color c) { UpdateHex(c); });
    subscribedPicker_ = ColorPicker;
  }
}

void HexColorField::OnDestroy() {
  if (engine::InputField* input = subscribedInput_.get()) {
    input->onEndEdit.removeListener(editListener_);
    input->onValueChanged.removeListener(changeListener_);
  }
  // The ids belong to the picker subscribed in Start, which need not be the one ColorPicker holds
  // now.
  if (platform::ColorPicker* picker = subscribedPicker_.get()) picker->onValueChanged.removeListener(pickerListener_);
}

std::string HexColorField::ColorToHex(Color32 color) const { return colorToHex(color, displayAlpha); }

bool HexColorField::HexToColor(std::string_view hex, Color32& color) { return hexToColor(hex, color); }

void HexColorField::UpdateHex(engine::Color newColor) {
  const std::string hex = ColorToHex(toColor32(newColor));
  // Written without notifying, so the field's own change listener does not run; the refused mark
  // is cleared by hand below.
  if (engine::InputField* input = hexInputField.get()) input->setTextWithoutNotify(hex);
  markRefused(false);
  const MainMenuController* menu = MainMenuController::instance.get();
  // Without a menu the paint is saved for vehicle 0.
  const int v = menu != nullptr ? menu->count : 0;
  platform::prefs(*this).setString(profile::carColor(v), hex);
}

void HexColorField::UpdateColor(const std::string& newHex) {
  Color32 color;
  // Refused text returns before the picker is touched, so both the colour and the saved paint stay
  // as they were.
  if (!HexToColor(newHex, color)) {
    engine::log::error(kWrongFormat);
    markRefused(true);
    return;
  }
  markRefused(false);
  if (platform::ColorPicker* picker = ColorPicker.get()) picker->setCurrentColor(toColor(color));
}

void HexColorField::markRefused(bool refused) {
  if (engine::SceneObject* mark = refusedMark.get()) mark->setActive(refused);
}

}  // namespace game
