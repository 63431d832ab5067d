#pragma once
// Brings each frame's input into the World: updates the InputSystem (a World service the game
// and the vehicle inputs read) at the start of the frame and hands touches and the mouse finger
// to the UI, so a finger presses, holds and drags UI elements. The wheel scrolls the list under
// the mouse; the arrows, d-pad and left stick move the menus' focus (held, they repeat), and
// Enter or the pad's A presses it.
#include <memory>
#include <optional>

#include "engine/core/system.h"
#include "engine/ui/ui_focus.h"

namespace engine {

class InputSystem;

class InputFrameSystem final : public System {
 public:
  // Creates the input system, registers it as a World service and adds this system.
  static InputFrameSystem& install(World& world);

  explicit InputFrameSystem(std::shared_ptr<InputSystem> input) : input_(std::move(input)) {}
  InputSystem& input() { return *input_; }
  void beginFrame(World& world) override;

 private:
  void navigate(World& world, class UiSystem& ui);

  std::shared_ptr<InputSystem> input_;
  std::optional<NavDirection> heldDirection_;
  double heldFor_ = 0;    // seconds the direction has been held
  double nextRepeat_ = 0;  // when it next repeats
};

}  // namespace engine
