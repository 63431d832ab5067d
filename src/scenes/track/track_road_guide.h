#pragma once
// The recovery's view of a map with a TrackPath: it follows the car's progress along the
// centreline, finds where to put it back and knows the map's bounds. It looks the track up when
// it first needs it (a level's track is built when its root is shown).
//
// Where a car is put back: the centreline point nearest to it, but never further along than the
// car last was on the road (in a level), never on a kicker or over a gap (before a jump it goes
// back far enough to run up to it), a little above the surface, facing along the road.
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "game/driving/road_guide.h"
#include "scenes/track/track_path.h"

namespace scenes {

struct MapArea {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

struct MapLimits {
  float margin = 60;      // metres beyond the outermost centreline points
  float fallBelow = 8;    // metres under the lowest road
  // Stunt tracks high in the air: also failed this far under the road nearest the car.
  std::optional<float> fallBelowNearRoad;
  bool neverAhead = true;  // levels: a car is never put back further along than it got
  std::optional<MapArea> area;  // free drive: the ground's edges instead of the track's
};

// Metres of road a car gets before a jump it is put back in front of.
inline constexpr float kJumpRunUp = 90;

class TrackRoadGuide : public game::RoadGuide {
 public:
  TrackRoadGuide(engine::World& world, MapLimits limits) : world_(world), limits_(limits) {}

  void follow(engine::Vec3 carPosition) override;
  std::optional<engine::PhysicsPose> placeBehind(engine::Vec3 carPosition) const override;
  bool inBounds(engine::Vec3 carPosition) const override;

  float progress() const { return progress_; }

 private:
  const TrackPath* track() const;
  float near(const TrackPath& t, engine::Vec3 p) const;

  engine::World& world_;  // the guide lives in a component of this world
  MapLimits limits_;
  mutable engine::Handle<TrackPath> track_;
  mutable engine::Handle<TrackPath> measured_;  // the track the bounds below are of
  mutable MapArea area_;
  mutable float lowest_ = 0;
  float progress_ = 0;
  bool located_ = false;
};

// The distance of a spot a car can be put down on, at or before `distance`.
float safeRecoveryDistance(const TrackPath& track, float distance);

}  // namespace scenes
