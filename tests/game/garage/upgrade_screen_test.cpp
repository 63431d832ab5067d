// The upgrade screen in the real main scene: opening and closing, the tutorial's steps on it,
// achievement 01, the stat rows, the notices, and the paint saved from the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "game/garage/hex_color_text.h"
#include "game/social/gpg_manager.h"
#include "support/garage_game.h"
#include "platform/colorpicker/color_picker.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

// A name for which the harness has no answer counts as not shown. An EXPECT_FALSE on a misspelt
// name would therefore pass, so pair it with a check that expects the same name to be shown.
bool shown(const char* name, GarageGame& g) { return g.h.active(name).value_or(false); }

TEST(UpgradeScreen, OpensOnTheBrowsedCarAndBothCloseButtonsPutTheGarageBack) {
  // Each button gets a fresh game, so the second does not start from what the first one left.
  for (const char* close : {"ExitUpgradePanel", "UpgradeExit"}) {
    SCOPED_TRACE(close);
    GarageGame g;
    g.openGarage();
    ASSERT_TRUE(g.h.press("Upgrade"));
    g.h.frames(1);
    EXPECT_TRUE(shown("upgradePanel0", g));
    EXPECT_FALSE(shown("upgradePanel1", g));
    EXPECT_TRUE(shown("colorPicker0", g));
    EXPECT_TRUE(shown("ExitUpgradePanel", g));
    EXPECT_TRUE(shown("UpgradeExit", g));
    EXPECT_FALSE(shown("property", g)) << "the car takes the performance card's place";
    EXPECT_FALSE(shown("disableonUpgrade", g));
    EXPECT_FALSE(shown("GarageBack", g));
    EXPECT_FALSE(shown("Upgrade", g));
    // The first-run price of car 0's first speed step.
    EXPECT_EQ(g.h.text("speedCoinsText0"), "300");

    ASSERT_TRUE(g.h.press(close));
    EXPECT_FALSE(shown("upgradeParent", g));
    EXPECT_FALSE(shown("colorPicker0", g));
    EXPECT_TRUE(shown("disableonUpgrade", g));
    EXPECT_TRUE(shown("GarageBack", g));
    EXPECT_TRUE(shown("Upgrade", g));
    // The one difference between the buttons: ExitUpgradePanel brings the performance card back,
    // while UpgradeExit leaves it hidden.
    EXPECT_EQ(shown("property", g), std::string(close) == "ExitUpgradePanel");
  }
}

TEST(UpgradeScreen, TheTutorialWalksFromOpeningThroughTheFirstSpeedStep) {
  GarageGame g;
  g.prefs().setInt(keys::kTutStates, 10);
  g.openGarage();
  // Set after the garage is open, because the start of a fresh profile writes earn as 0 and would
  // wipe out an earlier balance.
  g.prefs().setInt(keys::kEarn, 1000);
  ASSERT_TRUE(g.h.press("Upgrade"));
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 11);
  g.h.waitGame(0.6);
  EXPECT_TRUE(shown("TutStates4", g));
  ASSERT_TRUE(g.h.press("speed"));
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 12);
  // The step costs 300, so 1000 becomes 700, and the price shown moves on to 500 for the next
  // step.
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 700);
  EXPECT_EQ(g.h.text("speedCoinsText0"), "500");
  EXPECT_EQ(g.h.text("coinsText"), "700");
  EXPECT_EQ(g.prefs().getInt(keys::speedLevel(0)), 1);  // the bar moved on the same press
  EXPECT_EQ(g.h.active("speedLevel0_1"), true);
  EXPECT_EQ(g.h.active("speedLevel0_0"), false);
  EXPECT_TRUE(shown("upGradedPanel", g));
  ASSERT_TRUE(g.h.press("UpgradedOK"));
  EXPECT_FALSE(shown("upGradedPanel", g));
  // The next hint comes after a short delay once the notice is closed, so it is not checked
  // straight away.
  g.h.waitGame(0.25);
  EXPECT_TRUE(shown("TutStates5", g));
}

TEST(UpgradeScreen, ALowBalanceShowsItsNoticeWhichItsButtonCloses) {
  GarageGame g;
  g.openGarage();
  // Far below the 500 that car 0's first steering step costs. The step must be refused, so the
  // count checked at the end is still 0.
  g.prefs().setInt(keys::kEarn, 10);
  ASSERT_TRUE(g.h.press("Upgrade"));
  ASSERT_TRUE(g.h.press("steering"));
  EXPECT_TRUE(shown("lowBalancePanel", g));
  ASSERT_TRUE(g.h.press("LowBalanceOK"));
  EXPECT_FALSE(shown("lowBalancePanel", g));
  EXPECT_EQ(g.prefs().getInt(keys::steeringCount(0)), 0);
}

TEST(UpgradeScreen, ClosingWithDoneAtStepFifteenEndsTheTutorialAndUnlocksAchievementOneOnce) {
  GarageGame g({.gamesService = true});
  // Stored before the garage opens, so the game finds a player who has logged in before and the
  // test need not press anything to sign in.
  g.prefs().setInt(keys::kGPGLoggedIn, 1);
  g.prefs().setInt(keys::kTutStates, 15);
  g.openGarage();
  auto& client = *g.h.world().service<platform::GamesServiceClient>();
  // Sign-in has to be finished before the loop, or the achievement would be requested without a
  // signed-in player. The client is left to finish, then two frames run before the result is
  // asserted.
  client.waitIdle();
  g.h.frames(2);
  ASSERT_TRUE(client.isSignedIn());
  // The first round closes at step 15 and moves to 16. The second closes at 16 and must change
  // nothing more.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(g.h.press("Upgrade"));
    ASSERT_TRUE(g.h.press("UpgradeExit"));
  }
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 16);
  client.waitIdle();
  g.h.frames(2);
  const std::string first = game::GPGManager::Instance(g.h.world())->AchievementIDs.at(0);
  int unlocked = 0;
  // Counts over the whole list, so unlocking some other achievement fails the test too; the last
  // check then says which one it was.
  for (const auto& a : client.achievements()) unlocked += a.unlocked ? 1 : 0;
  EXPECT_EQ(unlocked, 1);
  const auto& all = client.achievements();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& a) { return a.id == first && a.unlocked; }));
}

TEST(UpgradeScreen, TheStandCarTakesItsSavedPaintAndThePickerRepaintsAndSavesIt) {
  GarageGame g;
  g.prefs().setString(keys::carColor(0), "#FF0035");
  g.openGarage();
  // Looks the renderer up again on each call, so no check relies on a pointer taken before a
  // repaint.
  auto body = [&g] { return g.standCar()->transform().find("Body")->getComponent<engine::MeshRenderer>(); };
  // Hex 35 is 53, so the saved text gives red 255, green 0, blue 53, with full alpha.
  EXPECT_EQ(game::toColor32(body()->material.color), (game::Color32{255, 0, 53, 255}));
  ASSERT_TRUE(g.h.press("Upgrade"));
  g.h.frames(1);
  auto& picker = *g.menu().colorPickerList[0].get();
  EXPECT_EQ(game::toColor32(picker.CurrentColor()), (game::Color32{255, 0, 53, 255}));
  // Typed in small letters but saved in capitals, so the stored text has one form however it was
  // entered.
  ASSERT_TRUE(g.h.typeInto("hexInputField", "#00ff00"));
  EXPECT_EQ(g.prefs().getString(keys::carColor(0)), "#00FF00");
  EXPECT_EQ(game::toColor32(body()->material.color), (game::Color32{0, 255, 0, 255}));
  // Half brightness of pure green is 0.5 * 255 = 127.5, which rounds to 128, or hex 80.
  ASSERT_TRUE(g.h.setSlider("PaintValue0", 0.5f));
  EXPECT_EQ(g.prefs().getString(keys::carColor(0)), "#008000");
}

TEST(UpgradeScreen, AnUnpaintedCarSavesItsBodyColourWhenTheGarageShowsIt) {
  GarageGame g;
  g.openGarage();
  EXPECT_TRUE(g.prefs().hasKey(keys::carColor(0)));
  game::Color32 saved;
  // An ASSERT, because the colour is only worth comparing if the saved text could be parsed. Both
  // sides are compared as whole bytes, since the saved text cannot hold the finer float values of
  // the material.
  ASSERT_TRUE(game::hexToColor(g.prefs().getString(keys::carColor(0)), saved));
  const engine::Rgba body = g.standCar()->transform().find("Body")->getComponent<engine::MeshRenderer>()->material.color;
  EXPECT_EQ(saved, game::toColor32(body));
}

}  // namespace
