// Every level has a run-out: a car that crosses the finish at the top nitro speed, its controls
// released, brakes to a stop on the road past the line instead of meeting the road's end.
#include <gtest/gtest.h>

#include <cmath>

#include "game/profile/profile_keys.h"
#include "support/level_session.h"

namespace {

using level_session::Map;
using level_session::Session;

constexpr float kTopNitroKmh = 300;  // the fastest nitro any car reaches fully upgraded

TEST(LevelRunOut, ACarOverTheLineAtTopSpeedStopsOnTheRoad) {
  for (const Map map : {Map::Racing, Map::Stunt}) {
    for (int level = 0; level < game::profile::kLevelCount; ++level) {
      SCOPED_TRACE(level_session::mapName(map, level));
      Session s(map, level);
      s.untilControl();
      const scenes::TrackPath* track = s.track();
      ASSERT_NE(track, nullptr);
      platform::VehicleController& car = *s.car();
      car.maxSpeed = kTopNitroKmh;
      const scenes::TrackSample at = track->at(track->finish - 20);
      s.throwCar(at.position + at.up * 0.6f, engine::Quat::lookRotation(at.forward, at.up),
                 at.forward * (kTopNitroKmh / 3.6f));
      s.runWhile([&] { return std::fabs(car.currentSpeed()) > 0.5f || !game::GamePlayController::instance->isWin; },
                 15);
      EXPECT_TRUE(game::GamePlayController::instance->isWin);
      EXPECT_LT(std::fabs(car.currentSpeed()), 0.5f) << "stopped";
      const engine::Vec3 p = car.transform().position();
      const float along = track->project(p, track->finish - 30, track->length());
      const scenes::TrackSample stop = track->at(along);
      EXPECT_GT(along, track->finish) << "past the line";
      EXPECT_LT(along, track->length() - 10) << "short of the road's end";
      EXPECT_LT(std::fabs(engine::dot(p - stop.position, stop.right)), stop.halfWidth) << "on the road";
      EXPECT_NEAR(engine::dot(p - stop.position, stop.up), 0.6f, 0.5f) << "on its wheels, on the deck";
    }
  }
}

}  // namespace
