// A completed run: the claim panel, the doubled claim, the completion steps and their totals,
// unlocking, stars one by one, achievements and the leaderboard, and the tutorial's claim steps.
#include <gtest/gtest.h>

#include "engine/ui/animator.h"
#include "support/level_fixture.h"

namespace {

using level_test::LevelGame;
using level_test::LevelSetup;
namespace keys = game::profile;

TEST(Completion, AFortyFiveSecondRacingFinishOnLevelThreePaysAndScoresInFull) {
  LevelGame g;
  g.h.prefs().setInt(keys::kEarn, 400);
  g.open("LevelsScene", 2);
  g.finishAndOpenClaim(45);
  EXPECT_EQ(g.h.active("completePanel"), true);
  EXPECT_EQ(g.h.active("LoadingPanel"), false);
  EXPECT_EQ(g.h.text("timetext"), "0 : 45");
  EXPECT_EQ(game::GamePlayController::coins, 1575);
  EXPECT_EQ(g.h.text("cliamText0"), "1575");
  EXPECT_EQ(g.h.text("cliamText1"), "3150");
  EXPECT_EQ(g.gpc().CoinsStar, 3);

  // The doubled claim: the rewarded ad's payout runs Claim2 through the dispatcher.
  ASSERT_TRUE(g.waitForRewardedAd());
  ASSERT_TRUE(g.h.press("Claim*2"));
  for (int i = 0; i < 2000 && game::GamePlayController::coins != 3150; ++i) g.h.frames(1);
  EXPECT_EQ(game::GamePlayController::coins, 3150);
  g.h.waitGame(1.05);
  EXPECT_EQ(g.pref(keys::kEarn), 400 + 3150);
  EXPECT_EQ(g.pref(keys::kScore), 180);
  EXPECT_EQ(g.gpc().score, 180);
  EXPECT_EQ(g.pref(keys::kTotalStars), 3);
  EXPECT_EQ(g.gpc().star, 3);
  EXPECT_EQ(g.h.active("hideClaimButton"), false);
  EXPECT_EQ(g.h.active("onClaimActiveButtons"), true);
  EXPECT_FALSE(g.car()) << "the car is hidden";

  // The stars appear one by one, each with the star sound; the counters roll up in whole steps.
  EXPECT_EQ(g.h.active("starsprite0"), false);
  g.h.waitGame(0.35);
  EXPECT_EQ(g.h.active("starsprite0"), true);
  EXPECT_EQ(g.h.active("starsprite1"), false);
  g.h.waitGame(1.2);
  EXPECT_EQ(g.h.active("starsprite1"), true);
  EXPECT_EQ(g.h.active("starsprite2"), false);
  g.h.waitGame(0.8);
  EXPECT_EQ(g.h.active("starsprite2"), true);
  g.h.waitGame(5);
  EXPECT_EQ(g.h.text("scoreText"), "180");
  EXPECT_EQ(g.h.text("coinsText"), "3150");  // 175 steps of 18
  EXPECT_EQ(g.h.text("totalCoinsShow"), "3550") << "the total rolls up to the new balance";
  EXPECT_EQ(g.h.text("totalScorShow"), "180");
  EXPECT_EQ(g.h.text("StarText"), "3");
  EXPECT_EQ(g.h.active("upperBar"), true);
}

TEST(Completion, ARunUnderTenSecondsEarnsNoStarsAndOnlyTheFirstLevelPays) {
  for (const int level : {0, 3}) {
    LevelGame g;
    g.open("LevelsScene", level);
    g.finishAndOpenClaim(9.5f);
    EXPECT_EQ(g.h.text("timetext"), "0 : 10");
    EXPECT_EQ(game::GamePlayController::coins, level == 0 ? 1000 : 0) << level;
    g.claimAndComplete();
    EXPECT_EQ(g.pref(keys::kEarn), level == 0 ? 1000 : 0);
    EXPECT_EQ(g.pref(keys::kScore), 0);
    EXPECT_EQ(g.pref(keys::kTotalStars), 0);
    EXPECT_EQ(g.gpc().star, 0);
    for (const char* s : {"starsprite0", "starsprite1", "starsprite2"}) EXPECT_EQ(g.h.active(s), false) << s;
  }
}

TEST(Completion, FiftyAndNinetySecondsAreTheTwoAndOneStarBoundaries) {
  struct Case {
    float seconds;
    int stars;
    int coins;  // level index 5
  };
  for (const Case c : {Case{50, 2, 1350}, Case{90, 1, 675}, Case{49.9f, 3, 2025}}) {
    LevelGame g;
    g.open("LevelsScene", 5);
    g.finishAndOpenClaim(c.seconds);
    EXPECT_EQ(game::GamePlayController::coins, c.coins) << c.seconds;
    g.claimAndComplete();
    EXPECT_EQ(g.pref(keys::kTotalStars), c.stars) << c.seconds;
    EXPECT_EQ(g.pref(keys::kScore), 20 * c.stars * 6) << c.seconds;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(g.h.active("starsprite" + std::to_string(i)), i < c.stars) << c.seconds << " star " << i;
  }
}

TEST(Completion, TheHighestUnlockedLevelOpensTheNextUpToTheLast) {
  struct Case {
    int selected, unlockBefore, unlockAfter;
  };
  for (const Case c : {Case{13, 13, 14}, Case{14, 14, 14}, Case{3, 9, 9}}) {
    LevelGame g;
    g.h.prefs().setInt(keys::kUnlock, c.unlockBefore);
    g.open("LevelsScene", c.selected);
    g.finishAndOpenClaim(30);
    g.claimAndComplete();
    EXPECT_EQ(g.pref(keys::kUnlock), c.unlockAfter) << "level " << c.selected;
  }
}

// Mended: a stunt level is paid, scored and unlocked by the stunt family's own selection.
TEST(Completion, AStuntLevelIsPaidAndScoredByTheStuntSelection) {
  LevelGame g;
  g.h.prefs().setInt(keys::kSelectedLevel, 0);  // the racing family's selection must not count
  g.h.prefs().setInt(keys::kUnlock1, 4);
  g.open("ImpossibleStunts", 4);
  g.finishAndOpenClaim(30);
  EXPECT_EQ(game::GamePlayController::coins, 1875);
  g.claimAndComplete();
  EXPECT_EQ(g.pref(keys::kScore), 300);
  EXPECT_EQ(g.pref(keys::kUnlock1), 5);
  EXPECT_EQ(g.pref(keys::kUnlock), 0);
  EXPECT_EQ(g.h.text("levelNumber"), "Level : 5");
}

// Mended: the level's score is added before the score milestones are tested and posted, so the
// leaderboard and the achievements see the new total; levels unlock only their family's own.
TEST(Completion, AchievementsAndTheLeaderboardSeeTheNewTotal) {
  auto setup = std::make_shared<LevelSetup>();
  setup->social = true;
  LevelGame g(setup);
  g.h.prefs().setInt(keys::kScore, 2900);
  g.h.prefs().setInt(keys::kTotalStars, 8);
  g.open("ImpossibleStunts", 4);  // 3 stars: 300 more
  g.finishAndOpenClaim(30);
  g.claimAndComplete();
  EXPECT_EQ(g.pref(keys::kScore), 3200);
  g.games().waitIdle();
  g.h.frames(1);
  EXPECT_EQ(g.games().leaderboard().best, 3200);
  EXPECT_TRUE(g.achievementUnlocked(2));
  EXPECT_TRUE(g.achievementUnlocked(8));
  EXPECT_TRUE(g.achievementUnlocked(14)) << "3000 is reached by this very level";
  EXPECT_FALSE(g.achievementUnlocked(16));
  EXPECT_TRUE(g.achievementUnlocked(10)) << "stunt level 5";
  EXPECT_FALSE(g.achievementUnlocked(9)) << "the racing level 5 was not played";
  EXPECT_TRUE(g.achievementUnlocked(4)) << "11 stars";
}

TEST(Completion, ASecondClaimOrALateDoubledPayoutPaysNothingMore) {
  LevelGame g;
  g.open("LevelsScene", 1);
  g.finishAndOpenClaim(30);
  ASSERT_EQ(game::GamePlayController::coins, 1200);
  EXPECT_TRUE(g.h.press("Claim"));
  EXPECT_TRUE(g.h.press("Claim"));
  g.h.waitGame(1.05);
  EXPECT_EQ(g.pref(keys::kEarn), 1200);
  g.gpc().Claim2();  // an ad that paid out after "Claim"
  g.h.waitGame(1.05);
  EXPECT_EQ(g.pref(keys::kEarn), 1200);
  EXPECT_EQ(g.pref(keys::kScore), 120);
}

TEST(Completion, TheEntryAnimationIsStoppedWhenTheStepsRun) {
  LevelGame g;
  g.open("LevelsScene", 0);
  g.finishAndOpenClaim(20);
  engine::SceneObject* panel = g.h.world().find("completePanel");
  ASSERT_NE(panel, nullptr);
  auto* animator = panel->getComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->enabled());
  g.claimAndComplete();
  EXPECT_FALSE(animator->enabled());
}

// Mended: the first level moves the tutorial on: 6 -> 7 when the controls are released (the
// driving hint), 7 -> 8 when the claim panel opens (the "Claim" hint), 8 -> 9 on "Claim".
TEST(Completion, TheFirstLevelCarriesTheTutorialFromSixToNine) {
  LevelGame g;
  g.h.prefs().setInt(keys::kTutStates, 6);
  g.open("LevelsScene", 0);
  EXPECT_EQ(g.h.active("TutorialDriveHint"), false);
  g.h.waitReal(6.1);
  EXPECT_EQ(g.pref(keys::kTutStates), 7);
  EXPECT_EQ(g.h.active("TutorialDriveHint"), true);
  g.h.waitGame(8.1);
  EXPECT_EQ(g.h.active("TutorialDriveHint"), false);
  g.finishAndOpenClaim(30);
  EXPECT_EQ(g.pref(keys::kTutStates), 8);
  EXPECT_EQ(g.h.active("TutorialClaimHint"), true);
  EXPECT_TRUE(g.h.press("Claim"));
  EXPECT_EQ(g.pref(keys::kTutStates), 9);
  EXPECT_EQ(g.h.active("TutorialClaimHint"), false);
  g.h.waitGame(1.05);
  EXPECT_TRUE(g.h.press("Next"));
  EXPECT_EQ(g.pref(keys::kTutStates), 10);
}

TEST(Completion, ATutorialStepOtherThanSixOrSevenIsLeftAlone) {
  LevelGame g;
  g.h.prefs().setInt(keys::kTutStates, 16);
  g.open("LevelsScene", 0);
  g.h.waitReal(6.1);
  g.finishAndOpenClaim(30);
  EXPECT_EQ(g.pref(keys::kTutStates), 16);
  EXPECT_EQ(g.h.active("TutorialDriveHint"), false);
  EXPECT_EQ(g.h.active("TutorialClaimHint"), false);
}

// A payout, a score and stars at the largest totals stop there instead of wrapping.
TEST(Completion, TotalsAtTheLimitSaturate) {
  LevelGame g;
  g.h.prefs().setInt(keys::kEarn, 2147483000);        // + 1575 coins
  g.h.prefs().setInt(keys::kScore, 2147483600);       // + 180
  g.h.prefs().setInt(keys::kTotalStars, 2147483646);  // + 3 stars
  g.open("LevelsScene", 2);
  g.finishAndOpenClaim(45);
  g.claimAndComplete();
  EXPECT_EQ(g.pref(keys::kEarn), 2147483647);
  EXPECT_EQ(g.pref(keys::kScore), 2147483647);
  EXPECT_EQ(g.pref(keys::kTotalStars), 2147483647);
}

}  // namespace

// Each finish keeps the level's best result: the fastest time and the most stars, whichever run
// brought them, under the family's own keys; a shortcut under ten seconds is no result.
TEST(Completion, TheBestTimeAndTheMostStarsAreKeptPerLevel) {
  struct Case {
    const char* scene;
    keys::LevelFamily family;
    float first, second;
    float bestSeconds;
    int bestStars;
  };
  const auto racing = keys::LevelFamily::Racing;
  const auto stunt = keys::LevelFamily::Stunt;
  for (const Case c : {Case{"LevelsScene", racing, 70, 30, 30, 3}, Case{"LevelsScene", racing, 30, 70, 30, 3},
                       Case{"ImpossibleStunts", stunt, 95, 60, 60, 2}, Case{"ImpossibleStunts", stunt, 60, 8, 60, 2}}) {
    LevelGame g;
    for (const float seconds : {c.first, c.second}) {
      g.open(c.scene, 3);
      g.finishAndOpenClaim(seconds);
      g.claimAndComplete();
    }
    const engine::PrefStore& prefs = g.h.prefs();
    const std::string when = std::to_string(c.first) + " then " + std::to_string(c.second);
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::bestTime(c.family, 3)), c.bestSeconds) << when;
    EXPECT_EQ(prefs.getInt(keys::bestStars(c.family, 3)), c.bestStars) << when;
    const auto other = c.family == racing ? stunt : racing;
    EXPECT_FALSE(prefs.hasKey(keys::bestTime(other, 3))) << when;
    EXPECT_FALSE(prefs.hasKey(keys::bestStars(c.family, 2))) << when;
  }
}
