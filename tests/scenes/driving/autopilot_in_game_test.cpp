// The autopilot in the real level scenes, with the barriers, surfaces, recovery and map bounds
// the game has: it finishes every level in 10 to 90 s without failing.
#include <gtest/gtest.h>

#include "scenes/autoplay.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

struct Case {
  Map map;
  int index;
};

class AutopilotInGameTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { scenes::enableAutoplay(true); }
  void TearDown() override { scenes::enableAutoplay(false); }
};

TEST_P(AutopilotInGameTest, FinishesInTenToNinetySeconds) {
  const Case c = GetParam();
  level_session::Session run(c.map, c.index);
  const level_session::Outcome o = run.drive([](engine::World&, double) { return level_session::Hands{}; }, 95);
  ASSERT_FALSE(o.failed) << "failed";
  ASSERT_TRUE(o.finished) << "no finish";
  EXPECT_GE(o.finishSeconds, 10.0);
  EXPECT_LE(o.finishSeconds, 90.0);
}

std::vector<Case> allLevels() {
  std::vector<Case> out;
  for (const Map m : {Map::Racing, Map::Stunt})
    for (int i = 0; i < 15; ++i) out.push_back({m, i});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, AutopilotInGameTest, testing::ValuesIn(allLevels()),
                         [](const testing::TestParamInfo<Case>& i) { return level_session::mapName(i.param.map, i.param.index); });

}  // namespace
