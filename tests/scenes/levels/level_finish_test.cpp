// The content check: every level of both families is driven to its finish by the autopilot
// with vehicle 0's stats, on the real physics and frame loop, passing every checkpoint and
// pickup and never touching a game-over volume. Each level runs twice: with a plain box car of
// the test's own, and with vehicle 0 as the garage builds it.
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
