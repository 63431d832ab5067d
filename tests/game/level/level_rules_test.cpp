// The level's tables and rules as pure functions: payout, score, star rating, the finishing-time
// text and which achievements a completion earns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "game/level/completion_achievements.h"
#include "game/navigation/finish_time_text.h"
#include "game/level/level_payout.h"
#include "game/navigation/race_time_text.h"
#include "game/level/star_rating.h"

namespace {

using game::profile::LevelFamily;

TEST(LevelPayout, EveryLevelAndRatingPaysItsTableValueWithItsCounterStep) {
  struct Row {
    int step;
    std::array<int, 3> coins;  // 1, 2, 3 stars
  };
  // One row per level index. The star columns are not plain multiples: in the last row 577 times 3
  // would be 1731, but three stars pay 1732, so a formula in place of the table must still hit
  // each value.
  const std::array<Row, 15> table{{{10, {1000, 1000, 1000}}, {10, {400, 800, 1200}},  {18, {525, 1050, 1575}},
                                   {20, {550, 1100, 1650}},  {25, {625, 1250, 1875}}, {30, {675, 1350, 2025}},
                                   {35, {700, 1400, 2100}},  {40, {800, 1600, 2400}}, {45, {900, 1800, 2700}},
                                   {50, {1000, 2000, 3000}}, {50, {1031, 2062, 3093}}, {50, {1050, 2100, 3150}},
                                   {50, {1105, 2210, 3315}}, {50, {1172, 2345, 3517}}, {50, {577, 1155, 1732}}}};
  for (int level = 0; level < 15; ++level) {
    const Row& row = table[static_cast<size_t>(level)];
    for (int stars = 1; stars <= 3; ++stars) {
      const auto p = game::levelPayout(level, stars);
      ASSERT_TRUE(p) << level;
      EXPECT_EQ(p->coins, row.coins[static_cast<size_t>(stars - 1)]) << "level " << level << ", " << stars << " stars";
      EXPECT_EQ(p->counterStep, row.step) << level;
    }
    // Zero stars still gives a payout, of 0 coins except on level 0, which pays 1000 whatever the
    // stars. Indexes outside 0 to 14 give no payout at all.
    EXPECT_EQ(game::levelPayout(level, 0)->coins, level == 0 ? 1000 : 0) << "no stars, level " << level;
  }
  EXPECT_FALSE(game::levelPayout(-1, 3));
  EXPECT_FALSE(game::levelPayout(15, 3));
}

TEST(LevelPayout, TheLevelScoreIsTwentyPerStarAndLevelNumber) {
  // The score is 20 times the stars times the level index plus one: 20 x 3 x 3 is 180 for index 2.
  EXPECT_EQ(game::levelScore(2, 3), 180);
  EXPECT_EQ(game::levelScore(0, 1), 20);
  EXPECT_EQ(game::levelScore(14, 3), 900);
  EXPECT_EQ(game::levelScore(9, 0), 0);
  EXPECT_FALSE(game::levelScore(15, 3));
  EXPECT_FALSE(game::levelScore(-1, 3));
}

TEST(StarRating, ThresholdsAtTenFiftyAndNinetySeconds) {
  // Each limit belongs to the band it opens: 10 s gives three stars, 50 s two, 90 s one. Under 10
  // s gives none, the same bound below which the ghost store refuses a run.
  const std::pair<float, int> cases[] = {{0, 0},  {9.5f, 0}, {9.99f, 0}, {10, 3},   {45, 3},
                                         {49.99f, 3}, {50, 2}, {89.9f, 2}, {90, 1}, {600, 1}};
  for (const auto& [t, stars] : cases) EXPECT_EQ(game::starRating(t), stars) << t << " s";
}

TEST(FinishTimeText, MinutesThenRoundedSecondsWithTwoDigits) {
  // The minutes are split off before the seconds are rounded, so 125.6 gives 2 and 5.6, shown as
  // 06, and 59.5 shows 60 without a carry.
  const std::pair<float, const char*> cases[] = {
      {125.6f, "2 : 06"}, {45, "0 : 45"}, {9.5f, "0 : 10"}, {0, "0 : 00"}, {59.5f, "0 : 60"}, {600.2f, "10 : 00"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(game::finishTimeText(t), text) << t;
}

TEST(RaceTimeText, MinutesSecondsAndHundredthsCutNotRounded) {
  // As a float 125.6 is slightly under its decimal value, yet it must show .60 and not .59, so the
  // cut has to allow for float error while 38.759 still gives .75. Negative times and not-a-number
  // show as zero.
  const std::pair<float, const char*> times[] = {{38.75f, "0:38.75"}, {38.759f, "0:38.75"}, {59.999f, "0:59.99"},
                                                 {60, "1:00.00"},      {125.6f, "2:05.60"},  {723.4f, "12:03.40"},
                                                 {0, "0:00.00"},       {-3, "0:00.00"},      {NAN, "0:00.00"}};
  for (const auto& [t, text] : times) EXPECT_EQ(game::raceTimeText(t), text) << t;
  // Gaps stay in seconds, without minutes, and carry a sign. One that is cut to zero takes a plus:
  // -0.004 shows +0.00.
  const std::pair<float, const char*> gaps[] = {
      {-0.52f, "-0.52"}, {1.3f, "+1.30"}, {0, "+0.00"}, {-0.004f, "+0.00"}, {-61.25f, "-61.25"}};
  for (const auto& [g, text] : gaps) EXPECT_EQ(game::raceGapText(g), text) << g;
}

TEST(CompletionAchievements, EachScoreMilestoneIsReachedOnItsOwn) {
  using V = std::vector<int>;
  EXPECT_EQ(game::scoreAchievements(99), V{});
  EXPECT_EQ(game::scoreAchievements(100), V{2});
  // A score lists the milestones reached so far, not just the newest. The brackets keep the commas
  // in the braces from splitting the macro's arguments.
  EXPECT_EQ(game::scoreAchievements(1000), (V{2, 8}));
  EXPECT_EQ(game::scoreAchievements(3000), (V{2, 8, 14}));
  EXPECT_EQ(game::scoreAchievements(5000), (V{2, 8, 14, 16}));
  EXPECT_EQ(game::scoreAchievements(12000), (V{2, 8, 14, 16}));
}

TEST(CompletionAchievements, StarMilestonesAndEachFamilysOwnLevelAchievements) {
  using V = std::vector<int>;
  EXPECT_EQ(game::starAchievements(9), V{});
  EXPECT_EQ(game::starAchievements(10), V{4});
  EXPECT_EQ(game::starAchievements(19), V{4});
  // Unlike the scores, 20 stars replace the 10-star entry instead of adding to it; 50 and 75 then
  // add theirs.
  EXPECT_EQ(game::starAchievements(20), V{6});
  EXPECT_EQ(game::starAchievements(50), (V{6, 12}));
  EXPECT_EQ(game::starAchievements(75), (V{6, 12, 15}));
  // Indexes 4 and 14 earn one achievement, with a different number for each family; index 5 earns
  // none.
  EXPECT_EQ(game::levelAchievements(LevelFamily::Racing, 4), V{9});
  EXPECT_EQ(game::levelAchievements(LevelFamily::Stunt, 4), V{10});
  EXPECT_EQ(game::levelAchievements(LevelFamily::Racing, 14), V{17});
  EXPECT_EQ(game::levelAchievements(LevelFamily::Stunt, 14), V{18});
  EXPECT_EQ(game::levelAchievements(LevelFamily::Racing, 5), V{});
}

}  // namespace
