// The content check: every level of both families is driven to its finish by the autopilot
// with vehicle 0's stats, on the real physics and frame loop, passing every checkpoint and
// pickup and never touching a game-over volume. Each level runs twice: with a plain box car of
// the test's own, and with vehicle 0 as the garage builds it. The chase camera follows it all the
// way and must never be inside the road, a barrier or the ground, nor lose sight of the car.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/profile/profile_keys.h"
#include "level_run.h"

namespace {

using level_test::LevelRun;
using level_test::TestCar;
using scenes::LevelFamily;

// Levels up to these numbers are built to be finished for three stars (under 50 s, the 6 s
// start lock included); the later ones are longer and harder, and earn two.
constexpr int kThreeStarRacing = 10;
constexpr int kThreeStarStunt = 8;
constexpr double kThreeStars = 50;
constexpr double kTimeLimit = 90;

struct LevelCase {
  LevelFamily family;
  int index;
  TestCar car;
};

std::string caseName(const testing::TestParamInfo<LevelCase>& info) {
  const LevelCase& c = info.param;
  return std::string(c.family == LevelFamily::Racing ? "racing_" : "stunt_") + std::to_string(c.index + 1) +
         (c.car == TestCar::Plain ? "_plainCar" : "_vehicle0");
}

class LevelFinishTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelFinishTest, AutopilotReachesTheFinishThroughEveryCheckpoint) {
  const LevelCase c = GetParam();
  const scenes::data::Result<scenes::LaidOutLevel> loaded = scenes::data::loadLevel(level_test::levelPath(c.family, c.index));
  ASSERT_TRUE(loaded) << loaded.error();
  const scenes::LevelData& level = loaded->data;
  LevelRun run(loaded.value(), c.car);
  run.drive(kTimeLimit);
  const level_test::RunRecorder& r = *run.recorder;
  const float reached = run.autopilot->progress();

  ASSERT_FALSE(r.failedAt) << "fell into a game-over volume at " << *r.failedAt << " s, " << reached << " m along";
  ASSERT_TRUE(r.finishedAt) << "no finish within " << kTimeLimit << " s: reached " << reached << " m of "
                            << level.finish.distance;
  EXPECT_GE(*r.finishedAt, 10.0);
  EXPECT_LT(*r.finishedAt, kTimeLimit);
  const int par = c.family == LevelFamily::Racing ? kThreeStarRacing : kThreeStarStunt;
  if (c.index < par) {
    EXPECT_LT(*r.finishedAt, kThreeStars) << "built for three stars";
  }

  const auto count = [&](const char* what) { return std::count(r.entered.begin(), r.entered.end(), what); };
  EXPECT_EQ(count("checkpoint"), static_cast<std::ptrdiff_t>(level.checkpoints.size()));
  EXPECT_EQ(count("NOS"), static_cast<std::ptrdiff_t>(level.nitro.size())) << "pickups lie on the driving line";
  EXPECT_EQ(count("TriggerEnter"), static_cast<std::ptrdiff_t>(level.speedZones.size()));

  const LevelRun::CameraFaults& cam = run.cameraFaults;
  const std::string where = "first at " + std::to_string(cam.firstTime) + " s, (" + std::to_string(cam.firstAt.x) +
                            ", " + std::to_string(cam.firstAt.y) + ", " + std::to_string(cam.firstAt.z) + ")";
  EXPECT_EQ(cam.inside, 0) << "frames with the chase camera inside something solid, " << where;
  EXPECT_EQ(cam.blocked, 0) << "frames with the car hidden behind something solid, " << where;
  EXPECT_EQ(cam.carOutOfView, 0) << "frames with the car out of the camera's view, " << where;
  EXPECT_LT(engine::distance(run.chase->transform().position(), run.car->transform().position()), 12.0f)
      << "the camera fell behind";
}

std::vector<LevelCase> allLevels() {
  std::vector<LevelCase> out;
  for (const TestCar car : {TestCar::Plain, TestCar::Vehicle0})
    for (const LevelFamily f : {LevelFamily::Racing, LevelFamily::Stunt})
      for (int i = 0; i < game::profile::kLevelCount; ++i) out.push_back({f, i, car});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFinishTest, testing::ValuesIn(allLevels()), caseName);

}  // namespace
