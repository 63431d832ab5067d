// The difficulty curve, shown by a human-model driver in the real level scenes: a typical player
// (a look every 0.25 s) finishes the early levels and earns three stars on the first ones, a
// sharp player (a look every 0.1 s) finishes every level. Later levels are harder by their road
// (width, bends, barriers, surfaces, hurdles; on stunt levels gaps and planks too), so the table
// is the curve. Its top shows in time rather than in falls: the typical player finishes the
// last racing levels too, but too slowly for three stars.
//
// One row per (level, driver, expected result). To add a family's rows, append them to
// curveRows() with the helpers below; nothing else changes.
//
// Tuning a level: run its rows alone, e.g.
//   test_scenes_driving --gtest_filter='*DifficultyCurve*racing_5_*'
// or print a table of any levels and reaction intervals (not a check, so it is disabled):
//   CURVE_LEVELS=racing_1-15 CURVE_REACTIONS=0.1,0.25,0.3 test_scenes_driving
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_PrintTable'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/star_rating.h"
#include "support/human_driver.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

constexpr double kLimit = 130;  // game seconds since the scene started: past one star's time

constexpr double kTypical = 0.25;  // seconds between two looks
constexpr double kSharp = 0.1;

enum class Expect { Finishes, ThreeStars, FewerThanThreeStars };

struct Row {
  Map map;
  int level;  // 1..15, as the level buttons show it
  double reaction;
  Expect expect;
};

std::vector<Row> levels(Map map, int first, int last, double reaction, Expect expect) {
  std::vector<Row> out;
  for (int level = first; level <= last; ++level) out.push_back({map, level, reaction, expect});
  return out;
}

std::vector<Row> curveRows() {
  std::vector<Row> rows;
  auto add = [&rows](const std::vector<Row>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  add(levels(Map::Racing, 1, 3, kTypical, Expect::ThreeStars));
  add(levels(Map::Racing, 4, 8, kTypical, Expect::Finishes));
  add(levels(Map::Racing, 11, 15, kTypical, Expect::FewerThanThreeStars));
  add(levels(Map::Racing, 1, 15, kSharp, Expect::Finishes));
  add(levels(Map::Stunt, 1, 2, kTypical, Expect::ThreeStars));
  add(levels(Map::Stunt, 3, 5, kTypical, Expect::Finishes));
  add(levels(Map::Stunt, 1, 15, kSharp, Expect::Finishes));
  return rows;
}

const char* expectName(Expect e) {
  switch (e) {
    case Expect::Finishes: return "finishes";
    case Expect::ThreeStars: return "three_stars";
    case Expect::FewerThanThreeStars: return "under_three_stars";
  }
  return "";
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
  const Row& r = info.param;
  return level_session::mapName(r.map, r.level - 1) + "_look" + std::to_string(static_cast<int>(r.reaction * 1000 + 0.5)) +
         "ms_" + expectName(r.expect);
}

std::string describe(const level_session::Outcome& o) {
  std::ostringstream s;
  s << (o.finished ? "finished" : o.failed ? "failed" : "ran out of time") << " at " << o.finishSeconds << " s, "
    << (o.finished ? game::starRating(static_cast<float>(o.finishSeconds)) : 0) << " stars, " << o.recoveries
    << " recoveries";
  return s.str();
}

level_session::Outcome driveLevel(Map map, int level, double reaction) {
  level_session::Session run(map, level - 1);
  return run.drive(human_driver::HumanDriver{reaction}, kLimit);
}

class DifficultyCurveTest : public testing::TestWithParam<Row> {};

TEST_P(DifficultyCurveTest, DriverReachesItsMark) {
  const Row r = GetParam();
  const level_session::Outcome o = driveLevel(r.map, r.level, r.reaction);
  const int stars = game::starRating(static_cast<float>(o.finishSeconds));
  EXPECT_TRUE(o.finished) << describe(o);
  if (r.expect == Expect::ThreeStars) {
    EXPECT_EQ(stars, 3) << describe(o);
  }
  if (r.expect == Expect::FewerThanThreeStars) {
    EXPECT_LT(stars, 3) << describe(o);
  }
}

INSTANTIATE_TEST_SUITE_P(Curve, DifficultyCurveTest, testing::ValuesIn(curveRows()), rowName);

// "racing_1-15", "stunt_3" or "stunt" (all fifteen).
std::vector<Row> parseLevels(const std::string& text) {
  const Map map = text.rfind("stunt", 0) == 0 ? Map::Stunt : Map::Racing;
  int first = 1, last = 15;
  const size_t underscore = text.find('_');
  if (underscore != std::string::npos) {
    first = last = std::atoi(text.c_str() + underscore + 1);
    const size_t dash = text.find('-', underscore);
    if (dash != std::string::npos) last = std::atoi(text.c_str() + dash + 1);
  }
  return levels(map, first, last, 0, Expect::Finishes);
}

TEST(DifficultyCurveTable, DISABLED_PrintTable) {
  const char* levelList = std::getenv("CURVE_LEVELS");
  const char* reactionList = std::getenv("CURVE_REACTIONS");
  std::vector<double> reactions;
  std::istringstream in(reactionList ? reactionList : "0.1,0.25,0.3");
  for (std::string item; std::getline(in, item, ',');) reactions.push_back(std::atof(item.c_str()));
  for (const Row& r : parseLevels(levelList ? levelList : "racing")) {
    std::printf("%-10s", level_session::mapName(r.map, r.level - 1).c_str());
    for (const double reaction : reactions)
      std::printf(" | %.2f s: %s", reaction, describe(driveLevel(r.map, r.level, reaction)).c_str());
    std::printf("\n");
  }
}

}  // namespace
