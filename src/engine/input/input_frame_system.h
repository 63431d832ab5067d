#pragma once
// Brings each frame's input into the World: updates the InputSystem (a World service the game
// and the vehicle inputs read) at the start of the frame and hands touches and the mouse finger
// to the UI, so a finger presses, holds and drags UI elements.
#include <memory>

#include "engine/core/system.h"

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
  std::shared_ptr<InputSystem> input_;
};

}  // namespace engine
