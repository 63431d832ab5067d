#pragma once
// The hex field under a paint picker: shows the picker's colour as hex text and saves it as the
// browsed car's paint ("CarColor" + MainMenuController::count) on every picker change, and
// hands a typed hex colour to the picker. A typed text that is not hex colour is logged, changes
// nothing and shows refusedMark until the text changes.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/color.h"
#include "engine/ui/ui_event.h"
#include "game/garage/hex_color_text.h"

namespace engine {
class InputField;
}
namespace platform {
class ColorPicker;
}

namespace game {

class HexColorField : public engine::Component {
 public:
  engine::Handle<platform::ColorPicker> ColorPicker;  // set by the scene after creation
  bool displayAlpha = false;
  engine::Handle<engine::InputField> hexInputField;  // the input on this object
  engine::Handle<engine::SceneObject> refusedMark;    // shown while the text is a refused one; optional
  static constexpr std::string_view hexRegex = kHexRegex;

  void UpdateHex(engine::Color newColor);
  void UpdateColor(const std::string& newHex);
  std::string ColorToHex(Color32 color) const;
  static bool HexToColor(std::string_view hex, Color32& color);

 protected:
  void Awake() override;
  void Start() override;  // subscribes, once the scene has set the picker
  void OnDestroy() override;

 private:
  void markRefused(bool refused);

  engine::ListenerId editListener_ = 0;
  engine::ListenerId changeListener_ = 0;
  engine::ListenerId pickerListener_ = 0;
  engine::Handle<engine::InputField> subscribedInput_;
  engine::Handle<platform::ColorPicker> subscribedPicker_;
};

}  // namespace game
