#pragma once
// Touch controls only for touch: the on-screen pedals, arrows, nitro and air brake are drawn
// while the player drives by touch, and fade out of the way while they drive with the keyboard
// or a pad. The first driving key or pad press hides them; the first touch or click on the
// driving area (or on the hidden controls themselves) brings them back. Hidden, they still take
// presses, so keys, pads, scripts and a finger on a hidden pedal all drive the car.
//
// Each hint names the control of the input in use: "Hold W or Up" to a keyboard player, "Hold A"
// on a pad, "Hold GAS" on touch. The input last used holds for the whole session; a desktop
// starts on the keyboard.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
struct InputState;
}  // namespace engine

namespace game {

enum class DrivingInput { Keyboard, Pad, Touch };

class TouchControls : public engine::Component {
 public:
  struct Hint {
    engine::Handle<engine::Text> text;
    std::string keyboard, pad, touch;
  };

  static DrivingInput inUse;

  engine::Handle<engine::CanvasGroup> controls;  // the subtree of the driving buttons
  engine::Handle<engine::SceneObject> area;      // the driving area: touches on it are a touch player's
  std::vector<Hint> hints;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool touchedDrivingArea(const engine::InputState& input) const;
  void apply();

  bool applied_ = false;
  DrivingInput shown_ = DrivingInput::Keyboard;
};

}  // namespace game
