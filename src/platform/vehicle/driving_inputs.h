#pragma once
// The on-screen driving inputs: gas, brake, left, right, nitro and the stunt levels' air brake,
// each a UI button with a pressed flag. The keys and pad controls bound to the driving actions
// (driving_bindings.h) press the same buttons, so the game sees one set of flags whatever the
// player uses; a pad's triggers give the pedals in proportion, and an analog steer (gamepad
// stick, autopilot) overrides the left/right buttons.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
}

namespace platform {

class DrivingInputs : public engine::Component {
 public:
  static engine::Handle<DrivingInputs> instance;

  engine::Handle<engine::Button> gas;
  engine::Handle<engine::Button> brake;
  engine::Handle<engine::Button> left;
  engine::Handle<engine::Button> right;
  engine::Handle<engine::Button> nitro;
  engine::Handle<engine::Button> airBrake;  // optional: the scenes without one leave it empty
  engine::Handle<engine::Button> recover;   // optional: R and the pad's d-pad up click it

  float gasValue() const;
  float brakeValue() const;
  float steerValue() const;  // -1 left .. 1 right
  bool nitroHeld() const;
  bool handbrakeHeld() const { return handbrake_; }

  // Analog input from a stick or the autopilot; NaN returns the steering to the buttons.
  void setAnalogSteer(float steer) { analogSteer_ = steer; }
  void setAnalogPedals(float gasAmount, float brakeAmount) {
    analogGas_ = gasAmount;
    analogBrake_ = brakeAmount;
  }
  void clearAnalog();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void follow(const engine::Handle<engine::Button>& button, bool wanted, bool& holding);

  float analogSteer_ = std::numeric_limits<float>::quiet_NaN();
  float analogGas_ = 0;
  float analogBrake_ = 0;
  // How far the bound keys or triggers push each pedal (a key 1, a trigger its travel).
  float boundGas_ = 0;
  float boundBrake_ = 0;
  bool handbrake_ = false;
  // Which buttons the keyboard or pad holds down, so releasing the key releases only its press.
  bool keyGas_ = false, keyBrake_ = false, keyLeft_ = false, keyRight_ = false, keyNitro_ = false,
       keyAirBrake_ = false;
  bool stickSteering_ = false;
  bool keyRecover_ = false;
};

}  // namespace platform
