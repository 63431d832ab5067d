// The outcome, pause and prompt buttons: where "Next" goes, the prompts over repeated runs, pause
// and resume, restart and home, the buy-a-car answers and the promotion buttons.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/social/social_settings.h"
#include "support/level_fixture.h"

namespace {

using level_test::LevelGame;
namespace keys = game::profile;

// Plays one level of a scene to the navigation buttons.
void complete(LevelGame& g, const std::string& scene, int level, float seconds = 30) {
  g.open(scene, level);
  // The default 30 s rates three stars, so the coin sums in the prompt tests use each level's top
  // payout, such as 1575 for index 2.
  g.finishAndOpenClaim(seconds);
  g.claimAndComplete();
}

TEST(NextButton, GoesToTheLevelSelectionOrOnceToTheGarageOrHomeAfterTheLastLevel) {
  struct Case {
    const char* scene;
    int level;
    int earn;
    int nextKey;
    const char* destination;
    std::string_view advancedKey;
    int advancedTo;
    int nextKeyAfter;
  };
  // The garage hint belongs to level 0: at index 6 the key stays 1 and "Next" goes to the
  // selection with 7 stored. Racing levels and stunts store their selection under separate keys.
  const Case cases[] = {
      // After racing level 0 with 500 coins the one-time garage hint goes to "Main" ...
      {"LevelsScene", 0, 0, 1, "Main", keys::kSelectedLevel, 1, 0},
      // ... and once it is spent, on to the selection.
      {"LevelsScene", 0, 0, 0, "LevelSelction", keys::kSelectedLevel, 1, 0},
      {"LevelsScene", 6, 0, 1, "LevelSelction", keys::kSelectedLevel, 7, 1},
      {"ImpossibleStunts", 6, 0, 1, "LevelSelctionImpossibe", keys::kSelectedLevel1, 7, 1},
      // Past the last level: back to 14 and home.
      {"ImpossibleStunts", 14, 0, 1, "Main", keys::kSelectedLevel1, 14, 1},
      {"LevelsScene", 14, 0, 1, "Main", keys::kSelectedLevel, 14, 1},
  };
  for (const Case& c : cases) {
    LevelGame g;
    g.h.prefs().setInt(keys::kNext, c.nextKey);
    g.open(c.scene, c.level);
    g.h.prefs().setInt(keys::kNext, c.nextKey);  // the level start writes it only when missing
    g.finishAndOpenClaim(30);
    g.claimAndComplete();  // level 0 pays 1000: at least 500
    ASSERT_TRUE(g.h.press("Next")) << c.scene << " " << c.level;
    // The press asks for the scene; a frame is run so that the change has happened when the scene
    // name is read.
    g.h.frames(1);
    EXPECT_EQ(g.h.scene(), c.destination) << c.scene << " " << c.level;
    EXPECT_EQ(g.pref(c.advancedKey), c.advancedTo) << c.scene << " " << c.level;
    EXPECT_EQ(g.pref(keys::kNext), c.nextKeyAfter) << c.scene << " " << c.level;
    EXPECT_EQ(g.h.timeScale(), 1);
  }
}

TEST(Prompts, LikeThenRateUsOverRepeatedRuns) {
  LevelGame g;
  auto settings = std::make_shared<game::SocialSettings>();
  settings->gameStorePage = "market://details?id=skyramp";
  g.h.world().setService(settings);
  // Level index 1 asks whether the player likes the game, while "LikePanel" is 1.
  complete(g, "LevelsScene", 1);
  EXPECT_EQ(g.h.active("likePanel"), true);
  // A no ends the like question and sets the rating key to 1, which is what lets level index 7 ask
  // for a rating further down.
  ASSERT_TRUE(g.h.press("LikeNo"));
  EXPECT_EQ(g.h.active("likePanel"), false);
  EXPECT_EQ(g.pref(keys::kLikePanel), 0);
  EXPECT_EQ(g.pref(keys::kRateus), 1);
  complete(g, "LevelsScene", 1);
  EXPECT_EQ(g.h.active("likePanel"), false) << "never again after an answer";
  // Level index 7 asks for a rating until "Yes".
  for (int run = 0; run < 2; ++run) {
    complete(g, "LevelsScene", 7);
    EXPECT_EQ(g.h.active("rateusPanel"), true) << run;
    EXPECT_EQ(g.h.active("likePanel"), false) << run;
    // "No" leaves the rating key at 1, so the second pass is asked again; "Yes" sets it to 0 and
    // ends the asking.
    ASSERT_TRUE(g.h.press("No"));
    EXPECT_EQ(g.pref(keys::kRateus), 1);
  }
  complete(g, "LevelsScene", 7);
  ASSERT_TRUE(g.h.press("Yes"));
  EXPECT_EQ(g.pref(keys::kRateus), 0);
  // A single entry in the list also shows that the two "No" answers opened nothing.
  EXPECT_EQ(g.h.world().service<platform::DeviceServices>()->openedUrls(),
            std::vector<std::string>{"market://details?id=skyramp"});
  complete(g, "LevelsScene", 7);
  EXPECT_EQ(g.h.active("rateusPanel"), false);
}

TEST(Prompts, LikingTheGameLeadsStraightToTheRating) {
  LevelGame g;
  // With fresh settings level index 7 shows the like question and not the rating, whose key is
  // still 0. A yes then opens the rating in the same visit, without another run.
  complete(g, "LevelsScene", 7);
  EXPECT_EQ(g.h.active("likePanel"), true);
  EXPECT_EQ(g.h.active("rateusPanel"), false) << "\"Rateus\" starts at 0";
  ASSERT_TRUE(g.h.press("LikeYes"));
  EXPECT_EQ(g.h.active("rateusPanel"), true);
  EXPECT_EQ(g.pref(keys::kLikePanel), 0);
}

TEST(Prompts, TheBuyACarPromptNeedsLevelTwoFiveThousandCoinsAndNoAnswerYet) {
  LevelGame g;
  g.h.prefs().setInt(keys::kEarn, 3000);
  complete(g, "LevelsScene", 2);  // 1575: 4575
  EXPECT_EQ(g.h.active("CivicUnlockPanel"), false);
  // Three stars here add 1200, so the total is 5775: past 5000, and the level index alone holds
  // the prompt back.
  complete(g, "LevelsScene", 1);  // level 1 is too early, whatever the coins
  EXPECT_EQ(g.h.active("CivicUnlockPanel"), false);
  complete(g, "LevelsScene", 2);
  EXPECT_EQ(g.h.active("CivicUnlockPanel"), true);
  ASSERT_TRUE(g.h.press("CivicNo"));
  EXPECT_EQ(g.pref(keys::kCivicUnlock), 1);
  // Coins and level still qualify, so it is the stored answer, 1, that keeps the prompt away.
  complete(g, "LevelsScene", 3);
  EXPECT_EQ(g.h.active("CivicUnlockPanel"), false);
}

TEST(Prompts, GoingToTheGarageMovesTheSelectionOnAndLoadsMain) {
  LevelGame g;
  g.h.prefs().setInt(keys::kEarn, 6000);
  complete(g, "ImpossibleStunts", 3);
  ASSERT_TRUE(g.h.press("CivicYes"));
  g.h.frames(1);
  EXPECT_EQ(g.h.scene(), "Main");
  EXPECT_EQ(g.pref(keys::kSelectedLevel1), 4);
}

TEST(PauseButton, TheLoadingPanelThenThePausePanelWithTimeStoppedAndResumeGoesOn) {
  LevelGame g;
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.press("Paus"));
  EXPECT_EQ(game::LoadingScript::Loading_Index, 2);
  EXPECT_EQ(g.h.active("LoadingPanel"), true);
  // Waits in real seconds, since game time stands still once the pause panel opens and a wait in
  // game time could not pass.
  g.h.waitReal(3.1);
  EXPECT_EQ(g.h.active("LoadingPanel"), false);
  EXPECT_EQ(g.h.active("pausPanel"), true);
  EXPECT_EQ(g.h.active("upperBar"), true);
  EXPECT_EQ(g.h.timeScale(), 0);
  EXPECT_TRUE(g.h.world().audioPaused());
  const float timer = g.gpc().timer;
  g.h.waitReal(1);
  EXPECT_EQ(g.gpc().timer, timer);
  ASSERT_TRUE(g.h.press("Resume"));
  EXPECT_EQ(g.h.active("pausPanel"), false);
  EXPECT_EQ(g.h.active("upperBar"), false);
  EXPECT_EQ(g.h.timeScale(), 1);
  EXPECT_FALSE(g.h.world().audioPaused());
  // The index is static and so not tied to one scene; Resume puts back 0 so that the 2 set by
  // "Paus" does not stay behind.
  EXPECT_EQ(game::LoadingScript::Loading_Index, 0);
}

TEST(PauseButton, RestartReloadsTheLevelAndHomeGoesToMainWithTimeRunning) {
  LevelGame g;
  g.open("LevelsScene", 4);
  // Lets the level timer pass 3 s, so that a value under 0.1 after the restart must come from a
  // new run.
  g.h.waitReal(3.1);
  ASSERT_TRUE(g.h.press("Paus"));
  g.h.waitReal(3.1);
  ASSERT_GT(g.gpc().timer, 3);
  ASSERT_TRUE(g.h.press("Restart"));
  g.h.frames(2);
  EXPECT_EQ(g.h.scene(), "LevelsScene");
  // The controller is asked for again after the reload; a reference kept from before would belong
  // to the old scene.
  EXPECT_LT(g.gpc().timer, 0.1f) << "a fresh controller";
  EXPECT_EQ(g.h.timeScale(), 1);
  EXPECT_EQ(g.h.active("Level5"), true);

  ASSERT_TRUE(g.h.press("Paus"));
  g.h.waitReal(3.1);
  // Home sets time running again but, unlike Resume, leaves the sound paused.
  ASSERT_TRUE(g.h.press("Home"));
  g.h.frames(1);
  EXPECT_EQ(g.h.scene(), "Main");
  EXPECT_EQ(g.h.timeScale(), 1);
  EXPECT_TRUE(g.h.world().audioPaused()) << "the main menu switches it off";
}

TEST(PanelButtons, AnUnknownNameOrASteeringSchemeButtonDoesNothing) {
  LevelGame g;
  g.open("LevelsScene", 0);
  for (const char* name : {"Steering", "Tilday", "LRbtn", "claim", "Nothing"}) {
    // Bare objects with these names are enough, because the handlers tell buttons apart by object
    // name. Both handlers are called directly, and neither may schedule a call, change the scene
    // or stop time.
    engine::SceneObject& o = g.h.world().createObject(name);
    auto& b = o.addComponent<engine::Button>();
    g.gpc().PanelButtonClick(b);
    g.gpc().ButtonClick(b);
  }
  g.h.frames(1);
  EXPECT_TRUE(g.gpc().pendingInvokes().empty());
  EXPECT_EQ(g.h.scene(), "LevelsScene");
  EXPECT_EQ(g.h.timeScale(), 1);
}

TEST(PanelButtons, PromotionButtonsOpenTheirConfiguredStorePages) {
  LevelGame g;
  auto settings = std::make_shared<game::SocialSettings>();
  // Store pages are looked up by the button's name; a button without an entry, such as
  // "OpenCarParking", logs a line instead.
  settings->promotions["OpenBikeRacing"] = "https://example.com/bike";
  g.h.world().setService(settings);
  g.open("LevelsScene", 0);
  ASSERT_TRUE(g.h.press("Paus"));
  g.h.waitReal(3.1);
  ASSERT_TRUE(g.h.press("OpenBikeRacing"));
  EXPECT_EQ(g.h.world().service<platform::DeviceServices>()->openedUrls(),
            std::vector<std::string>{"https://example.com/bike"});
  // Takes out the earlier log lines, so the one looked for below comes from the next press.
  g.h.takeLog();
  ASSERT_TRUE(g.h.press("OpenCarParking"));
  EXPECT_TRUE(g.h.logSink().contains("OpenLink: no store page configured for OpenCarParking"));
}

}  // namespace
