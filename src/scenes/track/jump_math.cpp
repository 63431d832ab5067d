#include "scenes/track/jump_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace scenes {
namespace {

constexpr float kGravity = 9.81f;
// The whole car has to clear the deck's front edge, and must not run off its far end.
constexpr float kNearMargin = 6.0f;
constexpr float kFarMargin = 10.0f;
constexpr float kAimPastEdge = 14.0f;

}  // namespace

float landingDistance(const JumpShape& jump, float speed) {
  const float a = jump.angleDegrees * engine::kDegToRad;
  const float up = speed * std::sin(a);
  const float along = speed * std::cos(a);
  const float t = (up + std::sqrt(up * up + 2 * kGravity * std::max(0.0f, jump.lipHeight))) / kGravity;
  return along * t;
}

float speedForLanding(const JumpShape& jump, float beyond) {
  // The landing distance grows with speed, so halving the bracket converges.
  float lo = 0, hi = 200;
  for (int i = 0; i < 60; ++i) {
    const float mid = 0.5f * (lo + hi);
    (landingDistance(jump, mid) < beyond ? lo : hi) = mid;
  }
  return 0.5f * (lo + hi);
}

LandingWindow landingWindow(const JumpShape& jump) {
  return {jump.gap + kNearMargin, jump.gap + std::max(kNearMargin, jump.landingLength - kFarMargin)};
}

float defaultJumpSpeed(const JumpShape& jump) {
  const float aim = std::min(jump.gap + kAimPastEdge, jump.gap + 0.5f * jump.landingLength);
  return speedForLanding(jump, aim);
}

}  // namespace scenes
