// Holding the gas and never steering is not a way through the game: no racing level pays three
// stars for it, and on every stunt level such a car falls off (the run fails) or ends up on its
// side or stuck and is recovered.
#include <gtest/gtest.h>

#include "game/level/star_rating.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

constexpr double kLimit = 120;  // game seconds: well past any three-star time

struct Case {
  Map map;
  int index;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return level_session::mapName(info.param.map, info.param.index);
}

class GasOnlyDriverTest : public testing::TestWithParam<Case> {};

TEST_P(GasOnlyDriverTest, EarnsNoThreeStarsAndStuntLevelsStopIt) {
  const Case c = GetParam();
  level_session::Session run(c.map, c.index);
  const level_session::Outcome o = run.drive(level_session::gasOnly(), kLimit);
  ASSERT_NE(run.car(), nullptr);
  if (o.finished) {
    EXPECT_LT(game::starRating(static_cast<float>(o.finishSeconds)), 3) << "finished in " << o.finishSeconds << " s";
  }
  if (c.map == Map::Stunt) {
    EXPECT_TRUE(o.failed || o.recoveries > 0) << "the car was neither failed nor recovered";
  }
}

std::vector<Case> allLevels() {
  std::vector<Case> out;
  for (const Map m : {Map::Racing, Map::Stunt})
    for (int i = 0; i < 15; ++i) out.push_back({m, i});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, GasOnlyDriverTest, testing::ValuesIn(allLevels()), caseName);

}  // namespace
