/*
 * Drives the two level selection screens in a headless game and checks what they read from and
 * write to the preference store. A test usually sets preferences first and then opens a scene,
 * because the screen takes its state from them as it starts. After that it presses buttons or lets
 * time pass, and reads back scene objects, keys and the active scene. The fixture tests use a game
 * started in SetUp; the two plain tests build their own, because the profile path and the ads
 * switch have to be set before start().
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/navigation/levelselection.h"
#include "game/profile/profile_keys.h"
#include "navigation_fixture.h"

namespace {

namespace keys = game::profile;
using nav_test::NavigationGame;

// The strip's x on a new profile. The screen has to show it and also store it under both families'
// position keys.
constexpr float kFirstStripPosition = -24.82343f;

// Object names count from 0 and the labels from 1: level(0) is "levels0", whose label reads "1".
std::string level(int i) { return "levels" + std::to_string(i); }
std::string lock(int i) { return "locked" + std::to_string(i); }

// Levels 0..lastOpen take taps and show no lock; the others show their lock and take none.
void expectOpenUpTo(NavigationGame& g, int lastOpen) {
  for (int i = 0; i < keys::kLevelCount; ++i) {
    // lastOpen is inclusive: with 3, levels 0 to 3 must be open and level 4 is the first that must
    // be closed.
    const bool open = i <= lastOpen;
    EXPECT_EQ(g.interactable(level(i)), open) << level(i);
    EXPECT_EQ(g.h->active(lock(i)), !open) << lock(i);
  }
}

// GoogleTest builds a new fixture for each test, and start() resets the static selectedLevel,
// which would otherwise carry over from the test before.
struct LevelSelection : ::testing::Test {
  NavigationGame g;
  void SetUp() override { g.start(); }
  engine::PrefStore& prefs() { return g.prefs(); }
};

TEST_F(LevelSelection, ANewProfileWritesItsFirstRunKeysAndOpensOnlyTheFirstLevel) {
  g.open("LevelSelction");
  for (std::string_view key : {keys::kUnlock, keys::kSelectedLevel, keys::kUnlock1, keys::kSelectedLevel1,
                               keys::kUnloackLevelButton}) {
    // A 0 alone would prove no write if an absent key also reads as 0, so the key's presence is
    // checked separately.
    EXPECT_TRUE(prefs().hasKey(key)) << key;
    EXPECT_EQ(prefs().getInt(key), 0) << key;
  }
  EXPECT_FLOAT_EQ(prefs().getFloat(keys::kContainerPos), kFirstStripPosition);
  EXPECT_FLOAT_EQ(prefs().getFloat(keys::kContainerPos1), kFirstStripPosition);
  EXPECT_FLOAT_EQ(g.stripPosition(), kFirstStripPosition);
  expectOpenUpTo(g, 0);
  EXPECT_EQ(g.h->active("UnloackLevelButton"), true);
  EXPECT_EQ(g.h->text("levels0Number"), "1");
  EXPECT_EQ(g.h->text("levels14Number"), "15");
  EXPECT_TRUE(g.errors().empty());
}

TEST_F(LevelSelection, EachFamilyShowsItsOwnUnlockedLevelsAndTotals) {
  prefs().setInt(keys::kSelectedLevel, 0);  // not a first run: the unlock values stay
  // The stored number is the index of the last open level, so 3 opens four levels. The families
  // get different values so that reading the other one's key would be noticed.
  prefs().setInt(keys::kUnlock, 3);
  prefs().setInt(keys::kUnlock1, 9);
  prefs().setInt(keys::kEarn, 1250);
  prefs().setInt(keys::kScore, 340);
  prefs().setInt(keys::kTotalStars, 12);
  g.open("LevelSelction");
  expectOpenUpTo(g, 3);
  // press() reports whether the tap was taken; index 4 is the first closed level here.
  EXPECT_FALSE(g.h->press(level(4)));
  EXPECT_EQ(g.h->text("upperlayerText0"), "1250");
  EXPECT_EQ(g.h->text("upperlayerText1"), "340");
  EXPECT_EQ(g.h->text("upperlayerText2"), "12");
  g.open("LevelSelctionImpossibe");
  expectOpenUpTo(g, 9);
}

TEST_F(LevelSelection, TheStaticSelectionLandsInTheOpenedFamilysKey) {
  prefs().setInt(keys::kSelectedLevel, 4);
  // "Next" on racing level index 4 handed over 5; the player then opens the stunt family.
  game::levelselection::selectedLevel = 5;
  // The static does not say which family it came from. The screen that opens stores it under its
  // own key, so 5 goes to kSelectedLevel1 and the racing key keeps its 4.
  g.open("LevelSelctionImpossibe");
  EXPECT_EQ(prefs().getInt(keys::kSelectedLevel1), 5);
  EXPECT_EQ(prefs().getInt(keys::kSelectedLevel), 4);
  // After the last level the value is 15, stored as it is until a level button is pressed.
  game::levelselection::selectedLevel = 15;
  g.open("LevelSelction");
  EXPECT_EQ(prefs().getInt(keys::kSelectedLevel), 15);
}

TEST_F(LevelSelection, TheStripOpensAtTheSavedPositionAndScrollsByDragging) {
  // No selected-level key is set here, yet the saved positions must survive the opening and not be
  // replaced by the first-run value.
  prefs().setFloat(keys::kContainerPos, -1633.936f);
  prefs().setFloat(keys::kContainerPos1, -385.7905f);
  g.open("LevelSelctionImpossibe");
  EXPECT_FLOAT_EQ(g.stripPosition(), -385.7905f);
  g.open("LevelSelction");
  EXPECT_FLOAT_EQ(g.stripPosition(), -1633.936f);
  // A finger drags the strip 400 pixels to the left and lets go; it glides on a little.
  g.h->touchDown(0, 900, 340);
  g.h->frames(1);
  // Each step of 40 pixels gets its own frame, so the strip sees a moving finger and not one jump:
  // ten steps from 900 to 500.
  for (int x = 860; x >= 500; x -= 40) {
    g.h->touchMove(0, static_cast<float>(x), 340);
    g.h->frames(1);
  }
  g.h->touchUp(0, 500, 340);
  g.h->waitReal(1);
  // The full 400 pixels would end at -2033.936. The bound is 10 short of that and open to the
  // left, since the glide adds a distance that is not fixed.
  EXPECT_LT(g.stripPosition(), -1633.936f - 390);
  EXPECT_EQ(g.h->scene(), "LevelSelction");  // the drag pressed no level
  EXPECT_FALSE(g.h->active("loading").value_or(true));
}

TEST_F(LevelSelection, ALevelButtonSavesTheLevelAndLoadsItsFamilysSceneThreeGameSecondsLater) {
  struct Case {
    const char* selection;
    std::string_view key;
    const char* deferred;
    const char* levelScene;
  };
  const Case cases[] = {{"LevelSelction", keys::kSelectedLevel, "SceneLaod", "LevelsScene"},
                        {"LevelSelctionImpossibe", keys::kSelectedLevel1, "ImpossobleScene", "ImpossibleStunts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    // An unlock value of 14 opens all levels, so "levels7" takes the tap in both families.
    prefs().setInt(keys::kUnlock, 14);
    prefs().setInt(keys::kUnlock1, 14);
    prefs().setInt(keys::kSelectedLevel, 0);
    prefs().setInt(keys::kSelectedLevel1, 0);
    g.open(c.selection);
    ASSERT_TRUE(g.h->press("levels7"));
    EXPECT_EQ(prefs().getInt(c.key), 7);
    EXPECT_EQ(g.h->active("loading"), true);
    // Right after the press both delayed calls are still pending; the second entry is the family's
    // own scene change.
    EXPECT_EQ(g.h->invokes(), (std::vector<std::string>{"Tutstats", c.deferred}));
    // Game time: a paused game does not leave.
    g.world().setTimeScale(0);
    // Five real seconds exceed the three-second delay, so a timer on real time would have fired by
    // now.
    g.h->waitReal(5);
    EXPECT_EQ(g.h->scene(), c.selection);
    g.world().setTimeScale(1);
    // 2.9 and then 0.2 more seconds bracket the delay: still here at 2.9, gone by 3.1.
    ASSERT_TRUE(g.h->waitGame(2.9));
    EXPECT_EQ(g.h->scene(), c.selection);
    g.h->waitGame(0.2);
    EXPECT_EQ(g.h->scene(), c.levelScene);
  }
}

TEST_F(LevelSelection, TheTutorialHintShowsAtStepFiveAndHidesOnTheLevelTap) {
  prefs().setInt(keys::kTutStates, 5);
  g.open("LevelSelction");
  EXPECT_EQ(g.h->active("Tutstates"), false);
  g.h->waitGame(0.8);
  EXPECT_EQ(g.h->active("Tutstates"), true);
  // The step moves on when the hint appears, and again at the tap: 5, 6, 7.
  EXPECT_EQ(prefs().getInt(keys::kTutStates), 6);
  ASSERT_TRUE(g.h->press("levels0"));
  EXPECT_EQ(g.h->active("Tutstates"), false);
  EXPECT_EQ(prefs().getInt(keys::kTutStates), 6);

  // Any other step is left alone.
  prefs().setInt(keys::kTutStates, 9);
  g.open("LevelSelctionImpossibe");
  g.h->waitGame(1);
  EXPECT_EQ(g.h->active("Tutstates"), false);
  EXPECT_EQ(prefs().getInt(keys::kTutStates), 9);
}

TEST_F(LevelSelection, BackLoadsMain) {
  g.open("LevelSelctionImpossibe");
  ASSERT_TRUE(g.h->press("Back"));
  g.h->frames(1);
  EXPECT_EQ(g.h->scene(), "Main");
}

TEST(LevelSelectionUnlockAll, OpensBothFamiliesNowAndAfterEveryRestart) {
  // The profile must be a real file to outlast the first game. The process id keeps test processes
  // running side by side apart.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("skyramp_nav_unlock_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string profile = (dir / "profile.db").string();
  {
    // The block ends this game before the next one opens the same file, which is what makes it a
    // restart.
    NavigationGame g;
    g.options.profile = profile;
    g.start();
    g.open("LevelSelction");
    ASSERT_TRUE(g.h->press("UnloackLevelButton"));
    // Checked without opening the scene again: the press itself must refresh the buttons and
    // locks.
    expectOpenUpTo(g, 14);
    EXPECT_EQ(g.prefs().getInt(keys::kUnloackLevelButton), 1);
    EXPECT_EQ(g.prefs().getInt(keys::kUnlock), 14);
    EXPECT_EQ(g.prefs().getInt(keys::kUnlock1), 14);
    g.open("LevelSelctionImpossibe");
    expectOpenUpTo(g, 14);
    EXPECT_EQ(g.h->active("UnloackLevelButton"), false);
  }
  {
    NavigationGame g;
    g.options.profile = profile;
    g.start();
    g.prefs().setInt(keys::kUnlock, 2);  // whatever a level wrote since, all stay open
    g.open("LevelSelction");
    expectOpenUpTo(g, 14);
    // Opening the selection has replaced the 2 with 14 in the store, not just on the screen.
    EXPECT_EQ(g.prefs().getInt(keys::kUnlock), 14);
    EXPECT_EQ(g.h->active("UnloackLevelButton"), false);
  }
  std::filesystem::remove_all(dir);
}

TEST(LevelSelectionAds, OnceTheTutorialIsOverTheBannerShowsAndTheRectangleGoes) {
  NavigationGame g;
  // Boot reads this flag while it is being built, so it has to be set before start().
  g.withAds = true;
  g.start();
  auto* facade = Ostrel::AdManager::Instance(g.world()).get();
  ASSERT_NE(facade, nullptr);
  // Puts up two banners that the selection screen must later replace.
  facade->ShowAdmobBannerRectangle();
  facade->ShowBanner02();
  g.h->waitReal(1.5);
  ASSERT_EQ(g.visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple-02"}));

  g.prefs().setInt(keys::kTutStates, 15);  // still in the tutorial: nothing changes
  g.open("LevelSelction");
  g.h->waitReal(1.5);
  EXPECT_EQ(g.visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple-02"}));

  // 15 and 16 are the two sides of the limit. From 16 on, both earlier banners go and the simple
  // one takes their place.
  g.prefs().setInt(keys::kTutStates, 16);
  g.open("LevelSelctionImpossibe");
  g.h->waitReal(1.5);
  EXPECT_EQ(g.visibleBanners(), (std::vector<std::string>{"admob-simple"}));
}

}  // namespace
