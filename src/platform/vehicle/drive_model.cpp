#include "platform/vehicle/drive_model.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Below this speed the brake pedal selects reverse and the gas pedal forward.
constexpr float kDirectionSwitchSpeed = 0.5f;
// The limiter never fades over less than this, so slow cars still settle smoothly.
constexpr float kMinLimiterBand = 1.0f;

}  // namespace

float driveForce(float torque, float speed, float speedLimit, const HandlingSettings& h) {
  if (torque <= 0.0f || speedLimit <= 0.0f || speed >= speedLimit) return 0.0f;
  const float pull = torque * h.forcePerTorque;
  const float power = torque * h.powerPerTorque;
  const float force = speed > 0.0f ? std::min(pull, power / speed) : pull;
  const float band = std::max(kMinLimiterBand, h.limiterBand * speedLimit);
  return force * std::clamp((speedLimit - speed) / band, 0.0f, 1.0f);
}

float steerShare(float speed, const HandlingSettings& h) {
  const float r = speed / h.steerHalfSpeed;
  return 1.0f / (1.0f + r * r);
}

float counterSteerDeg(float steer, float slideDeg, const HandlingSettings& h) {
  if (steer * slideDeg <= 0.0f) return 0.0f;
  const float beyond = std::max(0.0f, std::fabs(slideDeg) - h.counterSteerDeadZoneDeg);
  return steer * std::min(h.maxCounterSteerDeg, h.counterSteerShare * beyond);
}

PedalCommand readPedals(float gas, float brake, float forwardSpeed) {
  PedalCommand c;
  if (forwardSpeed < -kDirectionSwitchSpeed) {
    c.brake = gas;
  } else {
    c.forward = gas;
  }
  if (forwardSpeed > kDirectionSwitchSpeed) {
    c.brake = std::max(c.brake, brake);
  } else if (gas <= 0.0f) {
    c.reverse = brake;
  }
  return c;
}

}  // namespace platform
