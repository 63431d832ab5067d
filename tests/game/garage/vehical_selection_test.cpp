// The simple selection screen: arrows, locks, buying by the garage's rule, and where it leads.
#include <gtest/gtest.h>

#include <string>

#include "game/garage/vehical_selection.h"
#include "support/garage_game.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

struct Selection {
  Selection() {
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(g.h.load("VehicalSelection"));
    g.h.frames(2);
  }
  bool shown(const std::string& name) { return g.h.active(name) == true; }
  // The prices are a list of strings on the component; reading them there lets the tests follow
  // the scene's own numbers. std::stoi throws if an entry is not a number.
  int price(int v) { return std::stoi(g.h.world().findIncludingInactive("VehicalSelection")
                                          ->getComponent<game::VehicalSelection>()->price[static_cast<size_t>(v)]); }
  GarageGame g;
};

TEST(VehicalSelection, StartsOnCarZeroAndWritesItsFirstRunValues) {
  Selection s;
  EXPECT_TRUE(s.shown("SelectionCar0"));
  EXPECT_FALSE(s.shown("SelectionCar1"));
  EXPECT_TRUE(s.shown("properties0"));
  EXPECT_FALSE(s.shown("leftArrow"));
  EXPECT_TRUE(s.shown("rightArow"));
  EXPECT_EQ(s.g.prefs().getInt(keys::kVehical), 0);
  EXPECT_TRUE(s.g.prefs().hasKey(keys::unlockVehical(9)));
  EXPECT_FALSE(s.g.prefs().hasKey(keys::unlockVehical(10)));  // this screen knows vehicles 0..9
  EXPECT_FLOAT_EQ(s.g.h.timeScale(), 1);
}

TEST(VehicalSelection, ArrowsWalkTheCarsAndHideAtTheEnds) {
  Selection s;
  // Set after the scene has loaded, so the screen has to look the lock up again when an arrow
  // reaches car 2.
  s.g.prefs().setInt(keys::unlockVehical(2), 1);
  ASSERT_TRUE(s.g.h.press("rightArow"));
  EXPECT_TRUE(s.shown("SelectionCar1"));
  EXPECT_FALSE(s.shown("SelectionCar0"));
  EXPECT_TRUE(s.shown("leftArrow"));
  EXPECT_TRUE(s.shown("_lock"));
  EXPECT_EQ(s.g.h.text("priceText"), std::to_string(s.price(1)));
  ASSERT_TRUE(s.g.h.press("rightArow"));
  EXPECT_FALSE(s.shown("_lock"));  // owned
  EXPECT_FALSE(s.shown("priceLabel"));
  // Two presses have reached car 2, so i runs from 2 to 8 for the seven presses that end on car 9.
  for (int i = 2; i < 9; ++i) ASSERT_TRUE(s.g.h.press("rightArow"));
  EXPECT_TRUE(s.shown("SelectionCar9"));
  EXPECT_FALSE(s.shown("rightArow"));
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(s.g.h.press("leftArrow"));
  EXPECT_TRUE(s.shown("SelectionCar0"));
  EXPECT_FALSE(s.shown("leftArrow"));
}

TEST(VehicalSelection, BuysByTheGaragesRuleAndChoosesOwnedCars) {
  Selection s;
  ASSERT_TRUE(s.g.h.press("rightArow"));
  ASSERT_TRUE(s.g.h.press("rightArow"));  // vehicle 2: a star car, here as in the garage
  // Each condition is tested one short of its limit while the other is met: price - 1 coins with
  // 20 stars, then the full price with 19. The exact price with 20 stars opens the purchase.
  s.g.prefs().setInt(keys::kEarn, s.price(2) - 1);
  s.g.prefs().setInt(keys::kTotalStars, 20);
  ASSERT_TRUE(s.g.h.press("nextbtn"));
  EXPECT_TRUE(s.shown("lockPanel"));
  ASSERT_TRUE(s.g.h.press("LockOk"));
  s.g.prefs().setInt(keys::kEarn, s.price(2));
  s.g.prefs().setInt(keys::kTotalStars, 19);
  ASSERT_TRUE(s.g.h.press("nextbtn"));
  EXPECT_TRUE(s.shown("lockPanel"));
  EXPECT_FALSE(s.shown("UnlockPanel"));
  ASSERT_TRUE(s.g.h.press("LockOk"));
  s.g.prefs().setInt(keys::kTotalStars, 20);
  ASSERT_TRUE(s.g.h.press("nextbtn"));
  EXPECT_TRUE(s.shown("UnlockPanel"));
  ASSERT_TRUE(s.g.h.press("UnlockYes"));
  EXPECT_FALSE(s.shown("UnlockPanel"));
  EXPECT_EQ(s.g.prefs().getInt(keys::kEarn), 0);
  EXPECT_EQ(s.g.prefs().getInt(keys::unlockVehical(2)), 1);
  EXPECT_FALSE(s.g.prefs().hasKey(keys::kCivicUnlock));
  EXPECT_EQ(s.g.h.text("totalCoins"), "0");
  EXPECT_FALSE(s.shown("_lock"));

  // The same button that asked to buy now confirms: car 2 is owned, so the press stores its index
  // under both keys and loads the next scene.
  ASSERT_TRUE(s.g.h.press("nextbtn"));
  s.g.h.frames(1);
  EXPECT_EQ(s.g.h.scene(), "ModeSelection");  // build number 2
  EXPECT_EQ(s.g.prefs().getInt(keys::kVehical), 2);
  EXPECT_EQ(s.g.prefs().getInt(keys::kMainMenuVehical), 2);
}

TEST(VehicalSelection, NextAndBackLoadBuildNumbersTwoAndZero) {
  {
    // The inner block destroys the first game before the second one is built, so the two harnesses
    // never exist together.
    Selection s;
    ASSERT_TRUE(s.g.h.press("Next"));
    s.g.h.frames(1);
    EXPECT_EQ(s.g.h.scene(), "ModeSelection");
  }
  Selection s;
  ASSERT_TRUE(s.g.h.press("Back"));
  s.g.h.frames(1);
  EXPECT_EQ(s.g.h.scene(), "Boot");
}

TEST(VehicalSelection, ClickSoundFollowsTheIntReadingOfSound) {
  // 1.0 as an int is 1 and 0.5 becomes 0, so the half setting counts as off and the click is
  // expected for 1.0 alone.
  for (const float sound : {1.0f, 0.5f}) {
    SCOPED_TRACE(sound);
    GarageGame g;
    g.prefs().setFloat(keys::kSound, sound);
    ASSERT_TRUE(g.h.load("VehicalSelection"));
    g.h.frames(1);
    ASSERT_TRUE(g.h.press("rightArow"));
    EXPECT_EQ(g.h.world().find("SoundPlay")->getComponent<engine::AudioSource>()->isPlaying(), sound == 1.0f);
  }
}

}  // namespace
