// The real main scene in the game's own scene list: the names QA scripts use, the way to the
// classic garage, and a level that drives the chosen car.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/garage/main_menu_controller.h"
#include "game/level/game_play_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/device/device_services.h"
#include "platform/review/review_service.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/game_scenes.h"

namespace {

namespace keys = game::profile;

struct MainSceneTest : ::testing::Test {
  MainSceneTest() {
    h.world().setService(std::make_shared<platform::DeviceServices>(std::set<std::string>{"https", "market"}));
  }
  bool hasButton(const std::string& name) {
    engine::SceneObject* o = h.world().findIncludingInactive(name);
    return o != nullptr && o->getComponent<engine::Button>() != nullptr;
  }
  engine::Harness h{scenes::gameScenes()};
};

TEST_F(MainSceneTest, EveryNamedControlExists) {
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  std::vector<std::string> buttons{"Play", "Setting", "SettingExit", "FreeCoins", "Back", "Exit", "Yes", "No",
                                   "MoreGames", "Achievement", "LeaderBoard", "signin_btn", "QualityUp",
                                   "QualityDown", "nextbtn", "UnlockYes", "UnlockNo", "LockOk", "GarageBack",
                                   "StateOK", "Upgrade", "ClassicGarage", "RateUs", "OpenMonsterTruck", "OpenBikeRacing",
                                   "OpenCarParking", "OpenOffroadHill"};
  for (size_t v = 0; v < scenes::carCatalogue().vehicles.size(); ++v) buttons.push_back("Car" + std::to_string(v));
  for (const std::string& b : buttons) EXPECT_TRUE(hasButton(b)) << b;
  for (const char* s : {"_musicSlider", "_SoundSlider", "StandOffset"}) {
    engine::SceneObject* o = h.world().findIncludingInactive(s);
    EXPECT_TRUE(o != nullptr && o->getComponent<engine::Slider>() != nullptr) << s;
  }
  for (const char* o : {"Insufficient", "MainBg", "CarBg", "_lock", "CarStar", "priceLabel", "loading", "lockPanel",
                        "UnlockPanel", "_settingPanel", "_exitPanel", "freeCoinsPanel", "TutStates8", "CarParent",
                        "CarPoint", "lowHigh2"})
    EXPECT_NE(h.world().findIncludingInactive(o), nullptr) << o;
  EXPECT_EQ(game::MainMenuController::instance->vehicalList.size(), 10u);
  EXPECT_EQ(game::MainMenuController::instance->TutStates.size(), 9u);
}

// The settings panel's "Rate us" starts the store's review flow; the sheet takes the rating.
TEST_F(MainSceneTest, RateUsInTheSettingsOpensTheReviewSheet) {
  auto review = std::make_shared<platform::ReviewService>(platform::ReviewSettings{}, nullptr);
  h.world().setService(review);
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  EXPECT_FALSE(h.press("RateUs")) << "hidden with its panel";
  ASSERT_TRUE(h.press("Setting"));
  h.frames(1);
  ASSERT_TRUE(h.press("RateUs"));
  h.frames(3);
  ASSERT_TRUE(review->sheetOpen());
  review->rate(4);
  h.frames(2);
  EXPECT_FALSE(review->sheetOpen());
  EXPECT_EQ(review->lastRating(), 4);
  EXPECT_EQ(review->sheetsShown(), 1);
}

// The settings panel's ghost switch flips "GhostShown" and says which way it stands; a fresh
// profile shows the ghost.
TEST_F(MainSceneTest, TheGhostSwitchInTheSettingsTurnsTheGhostOffAndOn) {
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  ASSERT_TRUE(h.press("Setting"));
  h.frames(1);
  EXPECT_EQ(h.text("GhostToggle"), "GHOST: ON");
  ASSERT_TRUE(h.press("GhostToggle"));
  h.frames(1);
  EXPECT_EQ(h.prefs().getInt(game::profile::kGhostShown), 0);
  EXPECT_EQ(h.text("GhostToggle"), "GHOST: OFF");
  ASSERT_TRUE(h.press("GhostToggle"));
  EXPECT_EQ(h.prefs().getInt(game::profile::kGhostShown), 1);
}

// The buy button says what a locked car costs: stars for the star cars, BUY for the coin cars
// (their price is on the label above it); an owned car's button is the plain drive arrow.
TEST_F(MainSceneTest, TheBuyButtonSaysWhatTheCarCosts) {
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  ASSERT_TRUE(h.press("Play"));
  struct Case {
    const char* car;
    std::optional<std::string> caption;  // nullopt: hidden
  };
  for (const Case& c : {Case{"Car2", "20 STARS"}, Case{"Car1", "BUY"}, Case{"Car0", std::nullopt}}) {
    ASSERT_TRUE(h.press(c.car)) << c.car;
    h.frames(1);
    EXPECT_EQ(h.active("nextbtnText"), c.caption.has_value()) << c.car;
    if (c.caption) {
      EXPECT_EQ(h.text("nextbtnText"), *c.caption) << c.car;
    }
  }
}

TEST_F(MainSceneTest, TheClassicGarageButtonOpensTheSimpleSelectionScreen) {
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  ASSERT_TRUE(h.press("Play"));
  ASSERT_TRUE(h.press("ClassicGarage"));
  h.frames(2);
  EXPECT_EQ(h.scene(), "VehicalSelection");
  EXPECT_EQ(h.active("SelectionCar0"), true);
  // Its choose button reads BUY on a locked car and goes back to play on an owned one.
  EXPECT_EQ(h.active("nextbtnText"), false);
  ASSERT_TRUE(h.press("rightArow"));
  EXPECT_EQ(h.active("nextbtnText"), true);
  EXPECT_EQ(h.text("nextbtnText"), "BUY");
  ASSERT_TRUE(h.press("leftArrow"));
  EXPECT_EQ(h.active("nextbtnText"), false);
}

TEST_F(MainSceneTest, ALevelDrivesTheChosenCarNotTheOneLastBrowsed) {
  h.prefs().setInt(keys::unlockVehical(4), 1);
  h.prefs().setInt(keys::kVehical, 4);
  ASSERT_TRUE(h.load("Main"));
  h.frames(1);
  ASSERT_TRUE(h.press("Play"));
  ASSERT_TRUE(h.press("Car8"));
  ASSERT_TRUE(h.press("GarageBack"));
  ASSERT_TRUE(h.press("Play"));
  ASSERT_TRUE(h.press("nextbtn"));
  h.frames(1);
  EXPECT_EQ(h.scene(), "ModeSelection");
  ASSERT_TRUE(h.load("LevelsScene"));
  h.frames(2);
  ASSERT_NE(game::GamePlayController::instance.get(), nullptr) << "the level scene is still a stand-in";
  engine::SceneObject* car = game::GamePlayController::instance->car.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "Car4");
}

}  // namespace
