/*
 * Merges on-screen buttons, keyboard and the first gamepad into one set of driving values. Each
 * Update turns keys and pad buttons into presses of the on-screen buttons, and the getters read
 * those buttons back together with the analog amounts. Pedals take the larger of button and
 * analog, while an analog steer replaces the left and right buttons outright. The handbrake has no
 * button and is kept as a plain flag.
 */
#include "platform/vehicle/driving_inputs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"

namespace platform {
namespace {
// Keys and pads hold the on-screen buttons with their own pointer id.
constexpr int kKeyPointer = 2000;
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerPressed = 0.3f;

bool held(const engine::Handle<engine::Button>& b) {
  const engine::Button* button = b.get();
  return button != nullptr && button->isPressed();
}
}  // namespace

engine::Handle<DrivingInputs> DrivingInputs::instance;

// A later component that wakes takes over the shared handle.
void DrivingInputs::Awake() { instance = handle<DrivingInputs>(); }

float DrivingInputs::gasValue() const { return std::max(held(gas) ? 1.0f : 0.0f, analogGas_); }
float DrivingInputs::brakeValue() const { return std::max(held(brake) ? 1.0f : 0.0f, analogBrake_); }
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
  if (input == nullptr) return;
  using engine::GamepadAxis;
  using engine::GamepadButton;
  using engine::Key;
  const engine::InputState& s = input->state();
  const bool pad = !s.gamepads.empty();
  auto padButton = [&](GamepadButton b) { return pad && s.gamepadButton(0, b); };
  auto padAxis = [&](GamepadAxis a) { return pad ? s.gamepadAxis(0, a) : 0.0f; };

  follow(gas,
         s.key(Key::Up) || s.key(Key::W) || padButton(GamepadButton::A) ||
             padAxis(GamepadAxis::RightTrigger) > kTriggerPressed,
         keyGas_);
  follow(brake,
         s.key(Key::Down) || s.key(Key::S) || padButton(GamepadButton::B) ||
             padAxis(GamepadAxis::LeftTrigger) > kTriggerPressed,
         keyBrake_);
  follow(left, s.key(Key::Left) || s.key(Key::A) || padButton(GamepadButton::DpadLeft), keyLeft_);
  follow(right, s.key(Key::Right) || s.key(Key::D) || padButton(GamepadButton::DpadRight), keyRight_);
  follow(nitro,
         s.key(Key::LeftShift) || s.key(Key::RightShift) || padButton(GamepadButton::X) ||
             padButton(GamepadButton::RightShoulder),
         keyNitro_);
  handbrake_ = s.key(Key::Space) || padButton(GamepadButton::LeftShoulder);
  follow(airBrake, s.key(Key::E) || padButton(GamepadButton::Y), keyAirBrake_);
  // A click, not a hold: one press asks for one recovery.
  const bool recoverKey = s.key(Key::R) || padButton(GamepadButton::DpadUp);
  if (recoverKey && !keyRecover_)
    if (engine::Button* b = recover.get()) b->click();
  keyRecover_ = recoverKey;
  // A stick steers in proportion; let go and the buttons steer again.
  const float stick = padAxis(GamepadAxis::LeftX);
  if (std::fabs(stick) > kStickDeadZone) {
    analogSteer_ = stick;
    stickSteering_ = true;
  } else if (stickSteering_) {
    // Done once, and only if the stick was steering, so a centred stick does not wipe a value
    // given through setAnalogSteer.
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
