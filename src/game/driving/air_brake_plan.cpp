/*
 * Turns the four ground contacts into a flat list of steps without touching the body.
 */
#include "game/driving/air_brake_plan.h"

namespace game {

// With only FL grounded the list has 2 + 3 * 3 = 11 steps and ends in LockPosition; with only RR
// grounded, RR's Unlock undoes the earlier locks.
std::vector<AirBodyOp> airBrakePress(const WheelsGrounded& grounded, float brakePower) {
  std::vector<AirBodyOp> ops;
  for (const bool onGround : grounded) {
    if (onGround) {
      ops.push_back({AirBodyStep::Unlock});
      ops.push_back({AirBodyStep::Push, kGroundedBrakeForce});
    } else {
      ops.push_back({AirBodyStep::Push, brakePower});
      ops.push_back({AirBodyStep::SetSpeed, kAirborneBrakeSpeed});
      ops.push_back({AirBodyStep::LockPosition});
    }
  }
  return ops;
}

std::vector<AirBodyOp> airBrakeRelease(const WheelsGrounded& grounded) {
  std::vector<AirBodyOp> ops;
  for (const bool onGround : grounded) {
    if (onGround) continue;
    ops.push_back({AirBodyStep::Push, kReleaseNudge});
    ops.push_back({AirBodyStep::Unlock});
  }
  return ops;
}

}  // namespace game
