/*
 * Exercises the mode selection screen: its totals, the tutorial hint, the buttons that lead to
 * other scenes, and the interstitial that a family button may ask for. Tests set preferences,
 * enter the screen, press a button and then move game time or real time on, since the hint waits
 * on the first and the family buttons on the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/profile/profile_keys.h"
#include "navigation_fixture.h"

namespace {

namespace keys = game::profile;
using nav_test::NavigationGame;

struct ModeSelection : ::testing::Test {
  NavigationGame g;
  void SetUp() override { g.start(); }
  engine::PrefStore& prefs() { return g.prefs(); }
};

TEST_F(ModeSelection, ReachedFromMainShowsTheTotalsAndMovesTheTutorialOnAfterOneSecond) {
  prefs().setInt(keys::kEarn, 900);
  prefs().setInt(keys::kScore, 75);
  prefs().setInt(keys::kTotalStars, 4);
  prefs().setInt(keys::kTutStates, 4);
  g.open("Main");
  ASSERT_TRUE(g.h->press("Play"));
  // One frame changes the scene and one runs the new screen's first frame.
  g.h->frames(2);
  ASSERT_EQ(g.h->scene(), "ModeSelection");
  EXPECT_EQ(g.h->text("upperlayerText0"), "900");
  EXPECT_EQ(g.h->text("upperlayerText1"), "75");
  EXPECT_EQ(g.h->text("upperlayerText2"), "4");
  // 0.9 and 1.1 seconds lie on either side of the one-second delay.
  g.h->waitGame(0.9);
  EXPECT_EQ(g.h->active("Tutstates"), false);
  g.h->waitGame(0.2);
  EXPECT_EQ(g.h->active("Tutstates"), true);
  EXPECT_EQ(prefs().getInt(keys::kTutStates), 5);
}

TEST_F(ModeSelection, AFamilyButtonLoadsItsSelectionAfterFourRealSecondsEvenWhenPaused) {
  const std::pair<const char*, const char*> families[] = {{"Racing", "LevelSelction"},
                                                          {"Stunts", "LevelSelctionImpossibe"}};
  for (const auto& [button, scene] : families) {
    SCOPED_TRACE(button);
    // Set again in each round, because the round before has moved the step on and the hint would
    // not show.
    prefs().setInt(keys::kTutStates, 4);
    g.open("ModeSelection");
    g.h->waitGame(1.1);
    ASSERT_EQ(g.h->active("Tutstates"), true);
    ASSERT_TRUE(g.h->press(button));
    EXPECT_EQ(g.h->active("Tutstates"), false);  // step 5: the hint goes
    EXPECT_EQ(g.h->active("loading"), true);
    // With game time stopped, only a real-time delay can still load the scene; 3.9 and 4.1 seconds
    // bracket it.
    g.world().setTimeScale(0);
    g.h->waitReal(3.9);
    EXPECT_EQ(g.h->scene(), "ModeSelection");
    g.h->waitReal(0.2);
    EXPECT_EQ(g.h->scene(), scene);
    // The next round waits in game time, which needs a running clock.
    g.world().setTimeScale(1);
  }
}

TEST_F(ModeSelection, FreeDriveLoadsSceneNumberFourAndBackLoadsMain) {
  g.open("ModeSelection");
  ASSERT_TRUE(g.h->press("FreeDrive"));
  EXPECT_EQ(g.h->active("loading"), true);
  g.h->frames(1);
  EXPECT_EQ(g.h->scene(), "FreeMode");
  // The number is the scene's place in the fixture's list, counted from 0, so a scene added before
  // it would change it.
  EXPECT_EQ(g.world().activeSceneBuildIndex(), 4);

  g.open("ModeSelection");
  ASSERT_TRUE(g.h->press("Back"));
  g.h->frames(1);
  EXPECT_EQ(g.h->scene(), "Main");
}

TEST(ModeSelectionAds, AFamilyButtonAsksForAnInterstitialOnlyPastLevelSixAfterTheTutorial) {
  struct Case {
    int tutStates, unlock, unlock1;
    bool interstitial;
  };
  // A 6 in either family is enough. Two fives are not, so the values are not added up, and at
  // tutorial step 15 even 14 does not help.
  const Case cases[] = {{20, 6, 0, true}, {20, 0, 6, true}, {20, 5, 5, false}, {15, 14, 14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("TutStates " + std::to_string(c.tutStates) + ", Unlock " + std::to_string(c.unlock) +
                 ", Unlock1 " + std::to_string(c.unlock1));
    // A new game per case keeps an ad shown in one from counting in the next.
    NavigationGame g;
    g.withAds = true;
    g.start();
    g.h->waitReal(1.5);  // both networks have an interstitial ready
    g.prefs().setInt(keys::kTutStates, c.tutStates);
    g.prefs().setInt(keys::kUnlock, c.unlock);
    g.prefs().setInt(keys::kUnlock1, c.unlock1);
    g.open("ModeSelection");
    ASSERT_FALSE(g.fullScreenAdShown());
    ASSERT_TRUE(g.h->press("Racing"));
    g.h->frames(2);
    EXPECT_EQ(g.fullScreenAdShown(), c.interstitial);
  }
}

TEST_F(ModeSelection, LevelSelectionModeNamesNoSceneAndLoadsNothing) {
  g.open("ModeSelection");
  auto* mode = g.world().findComponent<game::modeselection>();
  ASSERT_NE(mode, nullptr);
  mode->levelselectionMode();
  // Drops whatever the call logged at once, so the single error expected below has to come during
  // the wait.
  g.h->takeLog();
  g.h->waitGame(2.1);
  EXPECT_EQ(g.h->scene(), "ModeSelection");
  const auto errors = g.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("levelselectionMode"), std::string::npos);
}

}  // namespace
