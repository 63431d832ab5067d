#pragma once
// The arcade drive rules as plain functions of speed and settings: how hard the engine pulls,
// how far the front wheels may turn, and what the pedals mean at the current speed.
#include "platform/vehicle/vehicle_description.h"

namespace platform {

// Total drive force (N) at the given speed (m/s, not negative) towards a speed limit (m/s):
// torque * forcePerTorque, capped by power / speed, fading to zero over the limiter band.
float driveForce(float torque, float speed, float speedLimit, const HandlingSettings& handling);

// Share (0..1] of the steer angle allowed at this speed: 1 when still, 0.5 at steerHalfSpeed.
float steerShare(float speed, const HandlingSettings& handling);

// Extra front wheel angle (degrees, signed like the steer: positive right) for a driver steering
// towards the car's travel in a slide; slideDeg is the angle of the travel off the nose, positive
// when the car moves to its right. Zero when steering into the slide or straight.
float counterSteerDeg(float steer, float slideDeg, const HandlingSettings& handling);

// What the driver's pedals do at the current forward speed (m/s, negative when backing up):
// gas drives forward but brakes while rolling back; brake brakes while rolling forward and
// reverses from a near stop.
struct PedalCommand {
  float forward = 0;  // 0..1 drive forward
  float reverse = 0;  // 0..1 drive backward
  float brake = 0;    // 0..1 service brake
};
PedalCommand readPedals(float gas, float brake, float forwardSpeed);

}  // namespace platform
