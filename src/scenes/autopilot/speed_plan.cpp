#include "scenes/autopilot/speed_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kGravity = 9.81f;
constexpr float kWindow = 6.0f;  // metres either side over which curvature is measured
constexpr float kCrestShare = 0.8f;  // of the speed at which a crest would lift the car
constexpr float kMinSpeed = 6.0f;
// Planks: m/s allowed on one with a metre of spare width each side of the car's wheels, and
// how much more each further metre of width allows.
constexpr float kPlankBase = 16.0f;
constexpr float kPlankPerMetre = 16.0f;

float heading(const TrackSample& s) { return std::atan2(s.forward.x, s.forward.z); }
float pitch(const TrackSample& s) { return std::asin(engine::clampf(s.forward.y, -1, 1)); }

float wrapAngle(float a) {
  while (a > engine::kPi) a -= 2 * engine::kPi;
  while (a < -engine::kPi) a += 2 * engine::kPi;
  return a;
}

// The highest speed at which the steering can still hold curvature k.
float steeringSpeed(const DriveLimits& l, float k) {
  if (k < 1e-5f) return l.topSpeed * 2;
  float lo = 0, hi = 150;
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    const float reach = std::tan(steerLimit(l, mid) * l.steerReserve * engine::kDegToRad) / l.wheelbase;
    (reach >= k ? lo : hi) = mid;
  }
  return lo;
}

// Sideways lean of the road towards the inside of the turn, as the sine of the bank angle.
float bankInto(const TrackSample& s, float turn) {
  const Vec3 flatRight = engine::normalize(Vec3{s.right.x, 0, s.right.z});
  const float lean = engine::dot(s.up, flatRight);  // positive: the up leans right, into a right turn
  return turn >= 0 ? lean : -lean;
}

bool onJump(const TrackPath& t, float d) {
  for (const TrackJump& j : t.jumps)
    if (d >= j.kickerStart - 4 && d <= j.landing + 12) return true;
  return false;
}

}  // namespace

float steerLimit(const DriveLimits& l, float speed) {
  const float r = speed / l.steerHalfSpeed;
  return l.steerAngle / (1 + r * r);
}

SpeedPlan planSpeeds(const TrackPath& t, const DriveLimits& l) {
  const auto& s = t.samples;
  const size_t n = s.size();
  SpeedPlan plan;
  plan.target.assign(n, l.topSpeed);
  plan.exact.assign(n, false);
  if (n < 3) return plan;
  for (size_t i = 0; i < n; ++i) {
    size_t a = i, b = i;
    while (a > 0 && s[i].distance - s[a].distance < kWindow) --a;
    while (b + 1 < n && s[b].distance - s[i].distance < kWindow) ++b;
    const float span = std::max(1.0f, s[b].distance - s[a].distance);
    float v = l.topSpeed;
    if (s[a].road && s[b].road) {
      const float turn = wrapAngle(heading(s[b]) - heading(s[a]));
      const float k = std::fabs(turn) / span;
      if (k > 1e-4f) {
        const float grip = l.lateralAccel + kGravity * std::max(0.0f, bankInto(s[i], turn));
        v = std::min({v, std::sqrt(grip / k), steeringSpeed(l, k)});
      }
      const float bend = (pitch(s[b]) - pitch(s[a])) / span;  // negative over a crest
      if (bend < -1e-4f && !onJump(t, s[i].distance))
        v = std::min(v, kCrestShare * std::sqrt(kGravity * std::cos(pitch(s[i])) / -bend));
    }
    if (s[i].plank) v = std::min(v, kPlankBase + (s[i].halfWidth - 1.3f) * kPlankPerMetre);
    if (s[i].speedCap > 0) v = std::min(v, s[i].speedCap);
    if (s[i].distance > t.finish + 2) v = 0;
    plan.target[i] = std::max(v, s[i].distance > t.finish + 2 ? 0.0f : kMinSpeed);
  }
  for (const TrackJump& j : t.jumps) {
    for (size_t i = 0; i < n; ++i) {
      if (s[i].distance >= j.kickerStart - kJumpRunUp && s[i].distance <= j.lip) {
        plan.target[i] = std::min(plan.target[i], j.speed);
        plan.exact[i] = true;
      }
    }
  }
  // Work braking back from every slow spot, up to the finish line: the car stops after it, it
  // does not slow down for it.
  for (size_t i = n - 1; i-- > 0;) {
    if (s[i].distance <= t.finish + 2 && s[i + 1].distance > t.finish + 2) continue;
    const float ds = s[i + 1].distance - s[i].distance;
    plan.target[i] = std::min(plan.target[i], std::sqrt(plan.target[i + 1] * plan.target[i + 1] + 2 * l.brakeDecel * ds));
  }
  return plan;
}

}  // namespace scenes
