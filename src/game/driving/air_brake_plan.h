#pragma once
// What the air brake does to the car body, wheel by wheel in the order FL, FR, RL, RR, as a list
// of steps; Air_Manager applies them to the rigid body in this order. The order matters: the
// last wheel handled decides whether the body ends locked.
#include <array>
#include <vector>

namespace game {

enum class AirBodyStep {
  Unlock,        // constraints none: all movement and rotation free
  Push,          // a force along the component object's forward, times `factor`
  SetSpeed,      // the vehicle controller's current speed to `factor` (km/h)
  LockPosition,  // position frozen on all three axes, rotation free
};

struct AirBodyOp {
  AirBodyStep step;
  float factor = 0;
  bool operator==(const AirBodyOp&) const = default;
};

using WheelsGrounded = std::array<bool, 4>;  // FL, FR, RL, RR

inline constexpr float kGroundedBrakeForce = -6000;
inline constexpr float kAirborneBrakeSpeed = 30;  // km/h
inline constexpr float kReleaseNudge = 1;

// Pressing the air brake: grounded wheels unlock and push back hard; airborne ones push by
// brakePower, set the speed to 30 and freeze the position.
std::vector<AirBodyOp> airBrakePress(const WheelsGrounded& grounded, float brakePower);
// Letting go: each airborne wheel nudges forward and unlocks; grounded ones do nothing.
std::vector<AirBodyOp> airBrakeRelease(const WheelsGrounded& grounded);

}  // namespace game
