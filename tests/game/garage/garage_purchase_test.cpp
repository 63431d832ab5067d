// The garage: browsing, buying, choosing, and going back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/garage_game.h"
#include "game/garage/price_text.h"
#include "game/social/gpg_manager.h"
#include "platform/games_service/games_service_client.h"

namespace {

using garage_test::GarageGame;
using garage_test::standModel;
namespace keys = game::profile;

// Drives the garage by its buttons and checks the controls, the saved coins and stars, and the car
// on the stand. Pressing a car's button only browses it; the next button then either chooses an
// owned car and leaves, or asks to buy a locked one. That request ends in a refusal or in a
// confirmation, and coins and ownership change only after Yes. Prices are parsed from the menu's
// own text, so the garage must be open before priceOf is called.
int priceOf(GarageGame& g, int v) { return game::parsePriceText(g.menu().price[static_cast<size_t>(v)]).value(); }

// One attempt to buy: the purse is given relative to the price, so the cases still hold when
// prices change.
struct RefusalCase {
  int vehicle;
  int coinsShort;  // coins below the price (0: exactly the price)
  int stars;
  const char* shown;  // the lock panel's text, or nullptr for the confirmation
};

TEST(GaragePurchase, LockedCarsAskForWhatIsMissingCoinsFirst) {
  // Car 2 needs 20 stars, car 4 needs 50 and car 7 needs 75, each tested at the limit and one
  // below. Coins are judged first: car 2 with one coin short is refused with a text naming both,
  // even though 500 stars are plenty. Car 1 needs coins alone, so its text leaves stars out.
  const RefusalCase cases[] = {
      {1, 1, 0, "Insufficient Coins"},        {1, 0, 0, nullptr},
      {2, 1, 500, "Insufficient Coins/Stars"}, {2, 0, 19, "Insufficient Stars"}, {2, 0, 20, nullptr},
      {4, 0, 49, "Insufficient Stars"},        {4, 0, 50, nullptr},
      {7, 0, 74, "Insufficient Stars"},        {7, 0, 75, nullptr},
      {7, 1, 0, "Insufficient Coins/Stars"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.vehicle) + " stars " + std::to_string(c.stars));
    // A new game for every case keeps purse and locks from carrying over to the next one.
    GarageGame g;
    g.openGarage();
    g.prefs().setInt(keys::kEarn, priceOf(g, c.vehicle) - c.coinsShort);
    g.prefs().setInt(keys::kTotalStars, c.stars);
    ASSERT_TRUE(g.h.press("Car" + std::to_string(c.vehicle)));
    ASSERT_TRUE(g.h.press("nextbtn"));
    // Exactly one of the two panels opens, and a null text stands for the confirmation.
    EXPECT_EQ(g.h.active("UnlockPanel"), c.shown == nullptr);
    EXPECT_EQ(g.h.active("lockPanel"), c.shown != nullptr);
    if (c.shown != nullptr) {
      EXPECT_EQ(g.refusal(), c.shown);
    }
    EXPECT_EQ(g.prefs().getInt(keys::unlockVehical(c.vehicle)), 0);  // nothing is bought before Yes
    EXPECT_EQ(g.prefs().getInt(keys::kEarn), priceOf(g, c.vehicle) - c.coinsShort);
  }
}

TEST(GaragePurchase, ConfirmingWithExactlyThePriceLeavesNothingAndOwnsTheCar) {
  GarageGame g;
  g.openGarage();
  // The exact price is the smallest purse that can buy, so it tests the limit and must leave 0.
  g.prefs().setInt(keys::kEarn, priceOf(g, 1));
  ASSERT_TRUE(g.h.press("Car1"));
  EXPECT_EQ(g.h.active("_lock"), true);
  EXPECT_EQ(g.nextPicture(), g.menu().buySprite.get());
  ASSERT_TRUE(g.h.press("nextbtn"));
  ASSERT_TRUE(g.h.press("UnlockYes"));

  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 0);
  EXPECT_EQ(g.prefs().getInt(keys::unlockVehical(1)), 1);
  // Buying car 1 sets this second key besides its own unlock key, and both must be written.
  EXPECT_EQ(g.prefs().getInt(keys::kCivicUnlock), 1);
  EXPECT_EQ(g.h.text("totalCoins"), "0");
  EXPECT_EQ(g.h.active("UnlockPanel"), false);
  EXPECT_EQ(g.h.active("_lock"), false);
  EXPECT_EQ(g.h.active("priceLabel"), false);
  EXPECT_EQ(g.h.active("Upgrade"), true);
  EXPECT_EQ(g.nextPicture(), g.menu().nextSprite.get());
  // Owned now: the next button chooses it and leaves at once.
  ASSERT_TRUE(g.h.press("nextbtn"));
  g.h.frames(1);
  EXPECT_EQ(g.h.scene(), "ModeSelection");
  EXPECT_EQ(g.prefs().getInt(keys::kVehical), 1);
  // Leaving with a chosen car stores its number under two keys, which have to agree.
  EXPECT_EQ(g.prefs().getInt(keys::kMainMenuVehical), 1);
}

TEST(GaragePurchase, CancellingKeepsCoinsAndLock) {
  GarageGame g;
  g.openGarage();
  g.prefs().setInt(keys::kEarn, 100000);
  ASSERT_TRUE(g.h.press("Car3"));
  ASSERT_TRUE(g.h.press("nextbtn"));
  ASSERT_TRUE(g.h.press("UnlockNo"));
  EXPECT_EQ(g.h.active("UnlockPanel"), false);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 100000);
  EXPECT_EQ(g.prefs().getInt(keys::unlockVehical(3)), 0);
  // Asking again after No must open the confirmation once more, so cancelling leaves the button
  // working.
  ASSERT_TRUE(g.h.press("nextbtn"));
  ASSERT_TRUE(g.h.press("UnlockNo"));
  // With the purse emptied while the same car is browsed, the next press must refuse. The coins
  // are therefore read at the press and not remembered from browsing.
  g.prefs().setInt(keys::kEarn, 0);
  ASSERT_TRUE(g.h.press("nextbtn"));
  ASSERT_TRUE(g.h.press("LockOk"));
  EXPECT_EQ(g.h.active("lockPanel"), false);
}

// The expected controls for one browsed car. A null starText means that the star text is not
// compared.
struct ControlsCase {
  int vehicle;
  bool lock, upgrade, star, price;
  const char* starText;
};

TEST(GaragePurchase, BrowsingShowsEachCarsStateOnTheControls) {
  // A locked car shows either its coin price or its stars: car 3 has the price label, car 4 the
  // star label with 50. Owned cars show neither and offer the upgrade instead.
  const ControlsCase cases[] = {{0, false, true, false, false, nullptr},
                                {5, false, true, false, false, nullptr},  // bought before
                                {3, true, false, false, true, nullptr},
                                {4, true, false, true, false, "50"}};
  GarageGame g;
  // Ownership is saved before the garage opens, as it would be after a purchase in an earlier
  // session.
  g.prefs().setInt(keys::unlockVehical(5), 1);
  g.openGarage();
  for (const ControlsCase& c : cases) {
    SCOPED_TRACE(c.vehicle);
    ASSERT_TRUE(g.h.press("Car" + std::to_string(c.vehicle)));
    EXPECT_EQ(g.menu().count, c.vehicle);
    EXPECT_EQ(g.h.active("_lock"), c.lock);
    EXPECT_EQ(g.h.active("Upgrade"), c.upgrade);
    EXPECT_EQ(g.h.active("CarStar"), c.star);
    EXPECT_EQ(g.h.active("priceLabel"), c.price);
    if (c.price) {
      EXPECT_EQ(g.h.text("priceText"), g.menu().price[static_cast<size_t>(c.vehicle)]);
    }
    if (c.starText != nullptr) {
      EXPECT_EQ(g.h.text("CarStarText"), c.starText);
    }
    EXPECT_EQ(g.nextPicture(), c.lock ? g.menu().buySprite.get() : g.menu().nextSprite.get());
    // Only this car's frame, name and panel are up.
    for (int v = 0; v < 10; ++v) {
      EXPECT_EQ(g.h.active("highlighter" + std::to_string(v)), v == c.vehicle);
      EXPECT_EQ(g.h.active("CarsNames" + std::to_string(v)), v == c.vehicle);
      EXPECT_EQ(g.h.active("properties" + std::to_string(v)), v == c.vehicle);
    }
    // Gives the car swap time to finish before the stand is inspected.
    g.h.waitGame(1.5);
    EXPECT_EQ(standModel(g), c.vehicle);
    int onStand = 0;
    // Counts cars by object name. Two would mean that the earlier model was left behind when the
    // new one arrived.
    for (const engine::SceneObject* o : g.h.world().objects()) onStand += o->name() == "instantiatedCar" ? 1 : 0;
    EXPECT_EQ(onStand, 1);  // the browsed car replaced the one before
  }
  EXPECT_EQ(g.prefs().getInt(keys::kVehical), 0);  // browsing never chooses
}

TEST(GaragePurchase, CarZeroLoadsModeSelectionAfterThreeSecondsBehindTheLoadingPanel) {
  GarageGame g;
  g.openGarage();
  ASSERT_TRUE(g.h.press("nextbtn"));
  EXPECT_EQ(g.h.active("loading"), true);
  g.h.frames(1);
  EXPECT_EQ(g.h.text("ProgressText"), "22%");
  // The waits close in on three seconds: at about 2.9 the menu is still loaded, and 0.2 later the
  // next scene is.
  g.h.waitGame(2.9);
  EXPECT_EQ(g.h.scene(), "Main");
  g.h.waitGame(0.2);
  EXPECT_EQ(g.h.scene(), "ModeSelection");
  EXPECT_EQ(g.prefs().getInt(keys::kVehical), 0);
}

TEST(GaragePurchase, AnotherOwnedCarLoadsModeSelectionAtOnceWithoutTheLoadingPanel) {
  GarageGame g;
  g.prefs().setInt(keys::unlockVehical(6), 1);
  g.openGarage();
  // Set in memory alone. The last check finds it in the profile, so choosing the car is what
  // stores it.
  g.menu()._carParentPosChanger = -0.5f;  // as the stand slider leaves it
  ASSERT_TRUE(g.h.press("Car6"));
  ASSERT_TRUE(g.h.press("nextbtn"));
  EXPECT_EQ(g.h.active("loading"), false);
  g.h.frames(1);
  EXPECT_EQ(g.h.scene(), "ModeSelection");
  EXPECT_EQ(g.prefs().getInt(keys::kVehical), 6);
  EXPECT_FLOAT_EQ(g.prefs().getFloat(keys::kCarParentPosChanger), -0.5f);
}

TEST(GaragePurchase, BackAfterBrowsingALockedCarPutsTheChosenCarBack) {
  GarageGame g;
  g.prefs().setInt(keys::unlockVehical(2), 1);
  g.prefs().setInt(keys::kVehical, 2);
  // The stored offset is 0.4 and the later 1.2 exists just in the menu, so the two values tell
  // whether Back reloads the profile or keeps the unsaved move.
  g.prefs().setFloat(keys::kCarParentPosChanger, 0.4f);
  g.openGarage();
  g.menu()._carParentPosChanger = 1.2f;  // moved, but not stored
  ASSERT_TRUE(g.h.press("Car7"));
  EXPECT_EQ(g.h.active("CarStar"), true);
  ASSERT_TRUE(g.h.press("GarageBack"));

  EXPECT_EQ(g.menu().count, 2);
  EXPECT_EQ(g.h.active("CarStar"), false);
  EXPECT_EQ(g.h.active("MainBg"), true);
  EXPECT_EQ(g.h.active("CarBg"), false);
  EXPECT_FLOAT_EQ(g.menu()._carParentPosChanger, 0.4f);
  EXPECT_FLOAT_EQ(g.menu().CarParent->transform().localPosition().z, 0.4f);
  g.h.waitGame(1.5);
  EXPECT_EQ(standModel(g), 2);
  // The model was replaced, so the camera has to be given the new object; a target kept from
  // before would point to a car that is gone.
  EXPECT_EQ(game::CameraMove::instance->target, g.menu().instantiatedCar);
  // Straight back in and on: the chosen car drives, not the browsed one.
  ASSERT_TRUE(g.h.press("Play"));
  ASSERT_TRUE(g.h.press("nextbtn"));
  g.h.frames(1);
  EXPECT_EQ(g.prefs().getInt(keys::kVehical), 2);
}

TEST(GaragePurchase, TheNewCarGlidesOntoTheStandAtItsSpeed) {
  GarageGame g;
  g.openGarage();
  ASSERT_TRUE(g.h.press("Car3"));
  const engine::Vec3 stand = g.menu().CarParent->transform().position();
  // Measured right after the press, before a frame has moved the car, so it is the full distance
  // of the glide.
  const float start = engine::distance(g.standCar()->transform().position(), stand);
  g.h.waitGame(0.5);
  const float left = engine::distance(g.standCar()->transform().position(), stand);
  // Half a second must cover half the speed value. The allowed error, 0.05 of the speed, is a
  // tenth of that distance.
  EXPECT_NEAR(start - left, g.menu().speed * 0.5f, g.menu().speed * 0.05f);
  // This is the time for the whole distance, and half a second has already passed, so the car must
  // have arrived and must not overshoot.
  g.h.waitGame(start / g.menu().speed);
  EXPECT_LT(engine::distance(g.standCar()->transform().position(), stand), 1e-3f);
}

TEST(GaragePurchase, BuyingTheFirstFourCarsUnlocksTheirAchievementsAndLaterOnesNone) {
  GarageGame g({.gamesService = true});
  g.prefs().setInt(keys::kGPGLoggedIn, 1);  // signs in by itself at the main screen
  g.openGarage();
  auto& client = *g.h.world().service<platform::GamesServiceClient>();
  client.waitIdle();
  g.h.frames(2);
  ASSERT_TRUE(client.isSignedIn());
  g.prefs().setInt(keys::kEarn, 1000000);
  g.prefs().setInt(keys::kTotalStars, 100);
  auto unlocked = [&client] {
    std::vector<std::string> ids;
    for (const auto& a : client.achievements())
      if (a.unlocked) ids.push_back(a.id);
    return ids;
  };
  // Cars 5 and 6 are bought between 1 and 2, so an achievement wrongly given to a later car would
  // show up as an extra id.
  for (int v : {1, 5, 6, 2}) {
    ASSERT_TRUE(g.h.press("Car" + std::to_string(v)));
    ASSERT_TRUE(g.h.press("nextbtn"));
    ASSERT_TRUE(g.h.press("UnlockYes"));
  }
  // The service finishes its requests first, then the frames let the game handle the answers, so
  // the list below is complete.
  client.waitIdle();
  g.h.frames(2);
  // Vehicle 1 reports achievement 05, vehicle 2 achievement 07 (ids by slot, 01 first).
  const std::vector<std::string>& ids = game::GPGManager::Instance(g.h.world())->AchievementIDs;
  // The slots count from 0, so achievement 05 is ids[4] and 07 is ids[6].
  std::vector<std::string> expected{ids[4], ids[6]};
  std::vector<std::string> got = unlocked();
  // Both lists are sorted because the service's order need not follow the order of buying.
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected);
}

}  // namespace
