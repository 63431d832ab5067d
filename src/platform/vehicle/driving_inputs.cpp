#include "platform/vehicle/driving_inputs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/input_bindings.h"
#include "engine/ui/button.h"
#include "platform/vehicle/driving_bindings.h"

namespace platform {
namespace {
// Keys and pads hold the on-screen buttons with their own pointer id.
constexpr int kKeyPointer = 2000;
constexpr float kStickDeadZone = 0.2f;

bool held(const engine::Handle<engine::Button>& b) {
  const engine::Button* button = b.get();
  return button != nullptr && button->isPressed();
}

// A pedal held by a finger (or a script) reads full; held only by the bound keys or a trigger,
// it reads as far as they push it.
float pedal(const engine::Handle<engine::Button>& b, float bound) {
  const engine::Button* button = b.get();
  if (button == nullptr || !button->isPressed()) return 0;
  return button->isPressedByOtherThan(kKeyPointer) ? 1.0f : bound;
}
}  // namespace

engine::Handle<DrivingInputs> DrivingInputs::instance;

void DrivingInputs::Awake() {
  instance = handle<DrivingInputs>();
  actions::drivingBindingsOf(world());
}

float DrivingInputs::gasValue() const { return std::max(pedal(gas, boundGas_), analogGas_); }
float DrivingInputs::brakeValue() const { return std::max(pedal(brake, boundBrake_), analogBrake_); }
bool DrivingInputs::nitroHeld() const { return held(nitro); }

float DrivingInputs::steerValue() const {
  // NaN means no analog steer is set; a set value of 0 still overrides the buttons.
  if (!std::isnan(analogSteer_)) return std::clamp(analogSteer_, -1.0f, 1.0f);
  // Left and right held together cancel out: 1 - 1 = 0.
  return (held(right) ? 1.0f : 0.0f) - (held(left) ? 1.0f : 0.0f);
}

void DrivingInputs::clearAnalog() {
  analogSteer_ = std::numeric_limits<float>::quiet_NaN();
  analogGas_ = analogBrake_ = 0;
}

void DrivingInputs::follow(const engine::Handle<engine::Button>& button, bool wanted, bool& holding) {
  engine::Button* b = button.get();
  if (b == nullptr) return;
  // The flag takes what press returns, so a press that fails is tried again on the next Update
  // while the key stays down.
  if (wanted && !holding) holding = b->press(kKeyPointer);
  if (!wanted && holding) {
    b->release(kKeyPointer);
    holding = false;
  }
}

void DrivingInputs::Update() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  const engine::InputBindings* bindings = world().service<engine::InputBindings>();
  if (input == nullptr || bindings == nullptr) return;
  const engine::InputBindings& bind = *bindings;
  const engine::InputState& s = input->state();
  const auto bound = [&](const char* action) { return bind.held(s, action); };

  boundGas_ = bind.value(s, actions::kGas);
  boundBrake_ = bind.value(s, actions::kBrake);
  // Any travel of a trigger holds the pedal; how far counts in its value.
  follow(gas, boundGas_ > 0, keyGas_);
  follow(brake, boundBrake_ > 0, keyBrake_);
  follow(left, bound(actions::kLeft), keyLeft_);
  follow(right, bound(actions::kRight), keyRight_);
  follow(nitro, bound(actions::kNitro), keyNitro_);
  handbrake_ = bound(actions::kHandbrake);
  follow(airBrake, bound(actions::kAirBrake), keyAirBrake_);
  // A click, not a hold: one press asks for one recovery.
  const bool recoverKey = bound(actions::kRecover);
  if (recoverKey && !keyRecover_)
    if (engine::Button* b = recover.get()) b->click();
  keyRecover_ = recoverKey;
  const bool pad = !s.gamepads.empty();
  const auto padAxis = [&](engine::GamepadAxis a) { return pad ? s.gamepadAxis(0, a) : 0.0f; };
  using engine::GamepadAxis;
  // A stick steers in proportion; let go and the buttons steer again.
  const float stick = padAxis(GamepadAxis::LeftX);
  if (std::fabs(stick) > kStickDeadZone) {
    analogSteer_ = stick;
    stickSteering_ = true;
  } else if (stickSteering_) {
    analogSteer_ = std::numeric_limits<float>::quiet_NaN();
    stickSteering_ = false;
  }
}

// Lets go of the presses made for keys still held, since follow would otherwise not release them
// until Update runs again.
void DrivingInputs::OnDisable() {
  follow(gas, false, keyGas_);
  follow(brake, false, keyBrake_);
  follow(left, false, keyLeft_);
  follow(right, false, keyRight_);
  follow(nitro, false, keyNitro_);
  follow(airBrake, false, keyAirBrake_);
}

}  // namespace platform
