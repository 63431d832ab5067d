#pragma once
// How fast the autopilot may be at each centreline sample: what the tyres hold in each turn,
// what the steering can still turn at speed, crests that would lift the car, planks, the speed
// each jump needs and the level's own caps, then braking distances worked back from every
// slow spot. A jump's run-up asks for its take-off speed exactly.
#include <vector>

#include "scenes/track/track_path.h"

namespace scenes {

// The car as the planner sees it.
struct DriveLimits {
  float lateralAccel = 12.0f;  // m/s^2 the tyres hold in a level turn, with a margin
  float brakeDecel = 10.0f;   // m/s^2 planned braking (the car manages more)
  float wheelbase = 2.65f;
  float steerAngle = 30;        // degrees at a standstill
  float steerHalfSpeed = 11;    // m/s at which the steer angle halves
  float steerReserve = 0.65f;   // share of the steering a turn may use; the rest corrects
  float topSpeed = 240 / 3.6f;  // m/s
};

struct SpeedPlan {
  std::vector<float> target;  // m/s per sample of the track
  std::vector<bool> exact;    // true on jump run-ups: arrive at the target, not below it
};

SpeedPlan planSpeeds(const TrackPath& track, const DriveLimits& limits);

// The front wheel angle (degrees) the car can use at a speed (m/s).
float steerLimit(const DriveLimits& limits, float speed);

// Distance before a kicker from which the autopilot holds the jump's take-off speed.
inline constexpr float kJumpRunUp = 35.0f;

}  // namespace scenes
