#pragma once
// The track's centreline as the driving code sees it: samples every couple of metres with the
// road's frame and width, the jumps, and where the spawn, checkpoints and finish lie along it.
// A component on the level root, so the autopilot and the intro camera find the active level's
// track with the level.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace scenes {

struct TrackSample {
  engine::Vec3 position{};  // on the road surface, in the middle
  engine::Vec3 forward{0, 0, 1};
  engine::Vec3 right{1, 0, 0};
  engine::Vec3 up{0, 1, 0};
  float distance = 0;   // metres from the start
  float halfWidth = 6;  // of the driving surface
  bool road = true;     // false over the empty span of a gap
  bool plank = false;
  float speedCap = 0;   // m/s the level asks not to exceed here; 0: none
};

struct TrackJump {
  float kickerStart = 0;  // distances along the track
  float lip = 0;
  float landing = 0;      // front edge of the landing deck
  float landingEnd = 0;
  float speed = 0;        // take-off speed, m/s
};

class TrackPath : public engine::Component {
 public:
  std::vector<TrackSample> samples;
  std::vector<TrackJump> jumps;
  std::vector<float> checkpoints;  // in track order
  float spawn = 0;
  float finish = 0;

  float length() const { return samples.empty() ? 0.0f : samples.back().distance; }
  // The sample at a distance, blended between its neighbours; clamped to the track.
  TrackSample at(float distance) const;
  // The distance along the track of the centreline point nearest to p, searched between two
  // distances (so a track that passes over itself is not mistaken for the part below).
  float project(engine::Vec3 p, float from, float to) const;
  // Index of the last sample at or before the distance.
  int indexAt(float distance) const;
};

}  // namespace scenes
