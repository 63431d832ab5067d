/*
 * Sorts the keys once at construction so that Evaluate can find the surrounding pair by binary
 * search.
 */
#include "game/driving/animation_curve.h"

#include <algorithm>

namespace game {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::pulse(float peak) { return AnimationCurve({{0, 0}, {0.5f, peak}, {1, 0}}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave time strictly between the first and last key, so next is neither begin
  // nor end.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the span factor. For pulse(8) at 0.25, s is 0.5,
  // h01 is 0.5 and the result is 4.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace game
