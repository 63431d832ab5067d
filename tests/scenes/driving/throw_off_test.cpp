// No map can be left into nothing. The car is thrown off the track at several points of every
// level and of free drive, sideways off the road, far past the map's edge and below its road:
// in a level the run fails (the fail flow starts) within 2 s of the car leaving the map or
// dropping below the road, unless it lands on solid ground inside the map; in free drive it is
// always back on the road, or resting on the ground inside the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/level_session.h"

namespace {

using engine::Quat;
using engine::Vec3;
using level_session::Map;

enum class Throw { Sideways, PastTheEdge, Below };

struct Case {
  Map map;
  int index;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return level_session::mapName(info.param.map, info.param.index);
}

// Where the car ended up, some seconds after the throw.
struct Landing {
  bool failed = false;
  double failedAfter = 0;  // seconds from leaving the map or dropping below the road
  bool recovered = false;
  bool onGround = false;  // resting on something solid, inside the map
};

Landing throwOff(const Case& c, float along, Throw how) {
  level_session::Session run(c.map, c.index);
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
  // Driven there first, as a player would have.
  const float at = track->length() * along;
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

class ThrowOffTest : public testing::TestWithParam<Case> {};

TEST_P(ThrowOffTest, NoWayOutIntoNothing) {
  const Case c = GetParam();
  for (const float along : {0.3f, 0.55f, 0.8f}) {
    for (const Throw how : {Throw::Sideways, Throw::PastTheEdge, Throw::Below}) {
      SCOPED_TRACE(testing::Message() << "thrown " << (how == Throw::Sideways ? "sideways" : how == Throw::Below ? "below" : "past the edge")
                                      << " at " << along * 100 << "% of the track");
      const Landing l = throwOff(c, along, how);
      if (c.map == Map::FreeDrive) {
        EXPECT_TRUE(l.recovered || (how == Throw::Sideways && l.onGround)) << "left in the void";
        continue;
      }
      if (how == Throw::Sideways && l.onGround) continue;  // the field beside a racing road
      ASSERT_TRUE(l.failed) << "no fail";
      EXPECT_LE(l.failedAfter, 2.0) << "the fail came late";
    }
    if (c.map == Map::FreeDrive) break;  // one map, one loop: once round is enough
  }
}

std::vector<Case> allMaps() {
  std::vector<Case> out;
  for (const Map m : {Map::Racing, Map::Stunt})
    for (int i = 0; i < 15; ++i) out.push_back({m, i});
  out.push_back({Map::FreeDrive, 0});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllMaps, ThrowOffTest, testing::ValuesIn(allMaps()), caseName);

}  // namespace
