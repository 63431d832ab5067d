#include "scenes/track/track_road_guide.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kBehindWindow = 40;  // metres of track searched behind and ahead of the progress
constexpr float kAheadWindow = 60;
constexpr float kOnRoadSlack = 3;    // beyond the road edge, still on the road
constexpr float kOnRoadHeight = 4;   // above the surface, still on the road (not flying over it)
constexpr float kPlaceAbove = 0.9f;  // chassis centre above the surface: the car drops onto its wheels
constexpr float kLandingClear = 8;   // past a landing deck's front edge before a car may stand

}  // namespace

float safeRecoveryDistance(const TrackPath& t, float distance) {
  float d = std::clamp(distance, 0.0f, t.length());
  // Jumps run backwards along the track, so a run-up that reaches into an earlier one moves on.
  for (auto it = t.jumps.rbegin(); it != t.jumps.rend(); ++it) {
    if (d >= it->landing + kLandingClear || d < it->kickerStart) continue;
    d = it->kickerStart - kJumpRunUp;
  }
  d = std::max(d, 0.0f);
  // Nothing to stand on over an empty span: back to the road before it.
  int i = t.indexAt(d);
  if (i < 0 || t.samples[static_cast<size_t>(i)].road) return d;
  while (i > 0 && !t.samples[static_cast<size_t>(i)].road) --i;
  return t.samples[static_cast<size_t>(i)].distance;
}

const TrackPath* TrackRoadGuide::track() const {
  if (!track_)
    if (TrackPath* t = world_.findComponent<TrackPath>()) track_ = t->handle<TrackPath>();
  const TrackPath* t = track_.get();
  if (t == nullptr || t->samples.empty()) return nullptr;
  if (measured_.get() != t) {
    measured_ = track_;
    MapArea a{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
              std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    lowest_ = std::numeric_limits<float>::max();
    for (const TrackSample& s : t->samples) {
      a = {std::min(a.minX, s.position.x), std::max(a.maxX, s.position.x), std::min(a.minZ, s.position.z),
           std::max(a.maxZ, s.position.z)};
      lowest_ = std::min(lowest_, s.position.y);
    }
    area_ = limits_.area.value_or(
        MapArea{a.minX - limits_.margin, a.maxX + limits_.margin, a.minZ - limits_.margin, a.maxZ + limits_.margin});
  }
  return t;
}

float TrackRoadGuide::near(const TrackPath& t, Vec3 p) const {
  if (!located_) return t.project(p, 0, t.length());
  return t.project(p, progress_ - kBehindWindow, progress_ + kAheadWindow);
}

void TrackRoadGuide::follow(Vec3 p) {
  const TrackPath* t = track();
  if (t == nullptr) return;
  const float d = near(*t, p);
  const TrackSample s = t->at(d);
  const Vec3 off = p - s.position;
  const float across = std::fabs(engine::dot(off, s.right));
  const float above = engine::dot(off, s.up);
  if (!s.road || across > s.halfWidth + kOnRoadSlack || above < -1.0f || above > kOnRoadHeight) return;
  progress_ = d;
  located_ = true;
}

std::optional<engine::PhysicsPose> TrackRoadGuide::placeBehind(Vec3 p) const {
  const TrackPath* t = track();
  if (t == nullptr) return std::nullopt;
  float d = limits_.neverAhead ? near(*t, p) : t->project(p, 0, t->length());
  if (limits_.neverAhead && located_) d = std::min(d, progress_);
  const TrackSample s = t->at(safeRecoveryDistance(*t, d));
  return engine::PhysicsPose{s.position + s.up * kPlaceAbove, engine::Quat::lookRotation(s.forward, s.up)};
}

bool TrackRoadGuide::inBounds(Vec3 p) const {
  const TrackPath* t = track();
  if (t == nullptr) return true;
  if (p.x < area_.minX || p.x > area_.maxX || p.z < area_.minZ || p.z > area_.maxZ) return false;
  if (p.y < lowest_ - limits_.fallBelow) return false;
  if (limits_.fallBelowNearRoad && p.y < t->at(near(*t, p)).position.y - *limits_.fallBelowNearRoad) return false;
  return true;
}

}  // namespace scenes
