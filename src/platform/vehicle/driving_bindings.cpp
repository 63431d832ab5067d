/*
 * Holds the default controls as one table and registers them with a world's bindings service,
 * creating that service first if the world has none.
 */
#include "platform/vehicle/driving_bindings.h"

#include <memory>

#include "engine/core/world.h"

namespace platform::actions {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::PadControl;

const std::vector<engine::ActionBinding>& drivingBindings() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The triggers are bound to the pedals here, while the left stick is absent because
  // DrivingInputs reads that axis itself.
  static const std::vector<engine::ActionBinding> kBindings{
      {kGas, "GAS", {Key::Up, Key::W}, {PadControl::of(GamepadAxis::RightTrigger), PadControl::of(GamepadButton::A)}},
      {kBrake, "BRAKE / REVERSE", {Key::Down, Key::S},
       {PadControl::of(GamepadAxis::LeftTrigger), PadControl::of(GamepadButton::B)}},
      {kLeft, "STEER LEFT", {Key::Left, Key::A}, {PadControl::of(GamepadButton::DpadLeft)}},
      {kRight, "STEER RIGHT", {Key::Right, Key::D}, {PadControl::of(GamepadButton::DpadRight)}},
      {kNitro, "NITRO", {Key::LeftShift, Key::RightShift},
       {PadControl::of(GamepadButton::X), PadControl::of(GamepadButton::RightShoulder)}},
      {kAirBrake, "AIR BRAKE", {Key::E}, {PadControl::of(GamepadButton::Y)}},
      {kHandbrake, "HANDBRAKE", {Key::Space}, {PadControl::of(GamepadButton::LeftShoulder)}},
      {kRecover, "RECOVER", {Key::R}, {PadControl::of(GamepadButton::DpadUp)}},
      {kPause, "PAUSE / BACK", {Key::Escape}, {PadControl::of(GamepadButton::Start), PadControl::of(GamepadButton::Back)}},
  };
  return kBindings;
}

engine::InputBindings& drivingBindingsOf(engine::World& world) {
  engine::InputBindings* bindings = world.service<engine::InputBindings>();
  if (bindings == nullptr) {
    world.setService(std::make_shared<engine::InputBindings>());
    bindings = world.service<engine::InputBindings>();
  }
  // Runs on every call, also for a service that already existed, so the caller gets bindings on
  // which each driving action has been defined.
  for (const engine::ActionBinding& b : drivingBindings()) bindings->define(b);
  return *bindings;
}

}  // namespace platform::actions
