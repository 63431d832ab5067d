#pragma once
// Throws the car off the track of a map and says where it ended up: failed (the fail flow began,
// and how long after the car left the map or dropped below the road), recovered onto the road,
// or resting on the ground inside the map. For tests of what a map does with a car that leaves it.
//
//   const level_session::Landing l = level_session::throwOff(Map::Stunt, 4, 0.8f, Throw::Sideways);
//   EXPECT_TRUE(l.failed);  EXPECT_LE(l.failedAfter, 2.0);
//
// Header-only, like the session it plays on.
#include <algorithm>
#include <cmath>

#include "support/level_session.h"

namespace level_session {

using engine::Quat;
using engine::Vec3;

enum class Throw { Sideways, PastTheEdge, Below };

// Where the car ended up, some seconds after the throw.
struct Landing {
  bool failed = false;
  double failedAfter = 0;  // seconds from leaving the map or dropping below the road
  bool recovered = false;
  bool onGround = false;  // resting on something solid, inside the map
};

inline Landing throwOff(Map map, int index, float along, Throw how) {
  Session run(map, index);
  run.untilControl();
  platform::VehicleController* car = run.car();
  const scenes::TrackPath* track = run.track();
  EXPECT_NE(car, nullptr);
  EXPECT_NE(track, nullptr);
  if (car == nullptr || track == nullptr) return {};
  float lowest = track->samples.front().position.y, farthest = 0;
  for (const scenes::TrackSample& s : track->samples) {
    lowest = std::min(lowest, s.position.y);
    farthest = std::max({farthest, std::fabs(s.position.x), std::fabs(s.position.z)});
  }
  // Driven there first, as a player would have; the share is of the run, the run-out past the
  // finish is no part of it (a finished run cannot fail).
  const float runLength = map == Map::FreeDrive ? track->length() : track->finish;
  const float at = runLength * along;
  for (float d = track->spawn; d <= at; d += 20) {
    const scenes::TrackSample s = track->at(d);
    run.throwCar(s.position + s.up, Quat::lookRotation(s.forward, s.up), {});
    run.harness().frames(1);
  }
  const scenes::TrackSample s = track->at(at);
  const Quat facing = Quat::lookRotation(s.forward, s.up);
  switch (how) {
    case Throw::Sideways:
      run.throwCar(s.position + s.right * (s.halfWidth + 12) + Vec3::up() * 3, facing, s.right * 20 + Vec3::up() * 4);
      break;
    case Throw::PastTheEdge:
      run.throwCar({farthest + 3000, s.position.y + 2, s.position.z}, facing, {});
      break;
    case Throw::Below:
      run.throwCar(s.position + s.right * (s.halfWidth + 40) + Vec3::up() * (lowest - s.position.y - 60), facing, {});
      break;
  }
  Landing out;
  double leftAt = 0;  // the last time the car dropped below the road or left the map's bounds
  bool wasGone = false;
  double resting = 0;
  const double start = run.world().time().time;
  while (run.world().time().time - start < 8) {
    run.harness().frames(1);
    const double now = run.world().time().time - start;
    const Vec3 p = car->transform().position();
    const float road = track->at(track->project(p, std::max(0.0f, at - 80), at + 80)).position.y;
    const bool gone = p.y < road - 0.5f || !run.recovery()->road->inBounds(p);
    if (gone && !wasGone) leftAt = now;
    wasGone = gone;
    if (run.failing()) {
      out.failed = true;
      out.failedAfter = now - leftAt;
      break;
    }
    if (run.recovery()->recoveries() > 0 && !run.recovery()->recovering()) {
      out.recovered = true;
      break;
    }
    const bool still = std::fabs(car->currentSpeed()) < 3 && std::fabs(car->velocity().y) < 0.5f;
    resting = still && p.y > lowest - 8 ? resting + run.world().time().deltaTime : 0;
    if (resting > 1) {
      out.onGround = true;
      break;
    }
  }
  return out;
}

}  // namespace level_session
