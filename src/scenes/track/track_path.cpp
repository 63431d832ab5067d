/*
 * Turns distances along the centreline into blended road frames, and world points back into
 * distances. indexAt is the shared binary search: at uses it to pick the two samples to blend,
 * project to bound its scan. All three rely on samples being sorted by ascending distance, which
 * nothing here checks.
 */
#include "scenes/track/track_path.h"

#include <algorithm>
#include <limits>

namespace scenes {

using engine::Vec3;

// Finds the first sample beyond the distance and steps back one: with samples at 0, 2 and 4, a
// distance of 3 gives index 1. A distance before the first sample gives 0; -1 means there are no
// samples.
int TrackPath::indexAt(float distance) const {
  if (samples.empty()) return -1;
  const auto it = std::upper_bound(samples.begin(), samples.end(), distance,
                                   [](float d, const TrackSample& s) { return d < s.distance; });
  return static_cast<int>(std::max<std::ptrdiff_t>(0, (it - samples.begin()) - 1));
}

TrackSample TrackPath::at(float distance) const {
  if (samples.empty()) return {};
  if (distance <= samples.front().distance) return samples.front();
  if (distance >= samples.back().distance) return samples.back();
  const auto i = static_cast<size_t>(indexAt(distance));
  const TrackSample& a = samples[i];
  const TrackSample& b = samples[std::min(i + 1, samples.size() - 1)];
  const float span = b.distance - a.distance;
  const float t = span > 1e-6f ? (distance - a.distance) / span : 0.0f;
  // Starting from a copy of a keeps its road, plank and speedCap, which are not blended and so
  // change only at the next sample.
  TrackSample s = a;
  s.position = engine::lerp(a.position, b.position, t);
  s.forward = engine::normalize(engine::lerp(a.forward, b.forward, t));
  s.right = engine::normalize(engine::lerp(a.right, b.right, t));
  s.up = engine::normalize(engine::lerp(a.up, b.up, t));
  s.distance = distance;
  s.halfWidth = engine::lerpf(a.halfWidth, b.halfWidth, t);
  return s;
}

float TrackPath::project(Vec3 p, float from, float to) const {
  if (samples.size() < 2) return 0;
  const int first = std::max(0, indexAt(from));
  // Segment i joins samples i and i + 1, so the last usable start is size - 2.
  const int last = std::min(static_cast<int>(samples.size()) - 2, indexAt(to));
  float best = std::numeric_limits<float>::max();
  // This stays the answer when the range holds no segment, as when from is at or past the end.
  float bestDistance = samples[static_cast<size_t>(first)].distance;
  for (int i = first; i <= last; ++i) {
    const TrackSample& a = samples[static_cast<size_t>(i)];
    const TrackSample& b = samples[static_cast<size_t>(i) + 1];
    const Vec3 ab = b.position - a.position;
    const float len2 = engine::dot(ab, ab);
    const float t = len2 > 1e-9f ? engine::clamp01(engine::dot(p - a.position, ab) / len2) : 0.0f;
    const Vec3 q = a.position + ab * t;
    const float d2 = engine::dot(p - q, p - q);
    if (d2 < best) {
      best = d2;
      bestDistance = engine::lerpf(a.distance, b.distance, t);
    }
  }
  return bestDistance;
}

}  // namespace scenes
