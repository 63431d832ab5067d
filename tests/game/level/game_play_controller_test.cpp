/*
 * Builds a miniature level scene by hand and checks how a GamePlayController behaves in it:
 * spawning a car with saved stats, releasing the controls, scheduling the outcome, counting coins,
 * and choosing strip position and sky. A test writes its prefs first, then loads a scene and lets
 * frames run, because the controller reads the saved selection while the level starts. The
 * controller is reached through its static instance, and its coins are static too, so a test that
 * depends on them sets them itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_settings.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/level/game_play_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/vehicle/vehicle_controller.h"

namespace {

using engine::SceneObject;
using engine::World;
using game::GamePlayController;
namespace keys = game::profile;
namespace ui = engine::ui;

// A level scene in miniature: three level roots, a spawn point, a car template, two texts.
void buildLevelScene(World& w, int skyCount) {
  auto& canvas = ui::makeCanvas(w, "Canvas");
  auto& caption = ui::makeText(canvas.gameObject(), "levelNumber", ui::Layout::at({0.5f, 1}, {300, 50}), "");
  auto& coinsText = ui::makeText(canvas.gameObject(), "coinsText", ui::Layout::at({0.5f, 0.5f}, {300, 50}), "");
  auto& totalCoins = ui::makeText(canvas.gameObject(), "totalCoinsShow", ui::Layout::at({1, 1}, {300, 50}), "");
  auto& failPanel = w.createObject("failPanel");
  failPanel.setActive(false);

  SceneObject& spawn = w.createObject("SpawnPoint");
  spawn.transform().setPosition({0, 1, 0});
  SceneObject& controllerObject = w.createObject("GamePlayController");
  controllerObject.addComponent<engine::AudioSource>();
  auto& gpc = controllerObject.addComponent<GamePlayController>();
  // All roots start inactive, so a root found active later was switched on by the controller; a
  // saved selection of 2 shows as "Level3".
  for (int i = 0; i < 3; ++i) {
    SceneObject& root = w.createObject("Level" + std::to_string(i + 1));
    root.setActive(false);
    gpc.levels.push_back(root.handle());
  }
  // Both templates build the same car, so the choice of car 1 shows in the stats applied to it,
  // not in the object.
  for (int v = 0; v < 2; ++v)
    gpc.vehicals.push_back([](World& world) -> SceneObject& {
      SceneObject& car = world.createObject("car");
      car.setTag("Player");
      // Starts locked, so the release of the controls shows as a change from false to true.
      car.addComponent<platform::VehicleController>().canControl = false;
      return car;
    });
  // The index in the name lets a test tell which sky was picked.
  for (int i = 0; i < skyCount; ++i)
    gpc.skyboxes.push_back(engine::makeSkyMaterial("sky" + std::to_string(i), engine::SkyStyle::Day));
  gpc.levelNumber = caption.handle<engine::Text>();
  gpc.coinsText = coinsText.handle<engine::Text>();
  gpc.totalCoinsShow = totalCoins.handle<engine::Text>();
  gpc.failPanel = failPanel.handle();
}

// The count is captured by value because the builders run at load time, after this function has
// returned.
engine::SceneList scenes(int skyCount = 3) {
  engine::SceneList list;
  list.add("LevelsScene", [skyCount](World& w) { buildLevelScene(w, skyCount); });
  list.add("ImpossibleStunts", [skyCount](World& w) { buildLevelScene(w, skyCount); });
  return list;
}

struct LevelTest : ::testing::Test {
  engine::Harness h{scenes()};
  // Usable only once a level scene is loaded; the pointer is read afresh on each call, so it
  // follows a reload.
  GamePlayController& gpc() { return *GamePlayController::instance; }
  platform::VehicleController* carController() {
    SceneObject* car = h.world().findWithTag("Player");
    return car ? car->getComponent<platform::VehicleController>() : nullptr;
  }
};

// The two selection keys differ on purpose: an active "Level3" shows that LevelsScene follows
// kSelectedLevel (2) and not kSelectedLevel1 (0).
TEST_F(LevelTest, SpawnsTheChosenCarWithItsSavedStatsInTheSelectedLevel) {
  h.prefs().setInt(keys::kVehical, 1);
  h.prefs().setInt(keys::speed(1), 280);
  h.prefs().setFloat(keys::steering(1), 37.5f);
  h.prefs().setInt(keys::accel(1), 5000);
  h.prefs().setInt(keys::kSelectedLevel, 2);
  h.prefs().setInt(keys::kSelectedLevel1, 0);
  h.load("LevelsScene");
  h.frames(1);
  auto* vc = carController();
  ASSERT_NE(vc, nullptr);
  EXPECT_EQ(vc->maxSpeed, 280);
  EXPECT_EQ(vc->steerAngle, 37.5f);
  EXPECT_EQ(vc->maxEngineTorque, 5000);
  EXPECT_EQ(h.active("Level3"), true);
  EXPECT_EQ(h.active("Level1"), false);
  EXPECT_EQ(h.text("levelNumber"), "Level : 3");
  // The racing strip is saved at level 2's position; first-run keys of a level scene exist.
  EXPECT_FLOAT_EQ(h.prefs().getFloat(keys::kContainerPos), -795.1722f);
  EXPECT_FALSE(h.prefs().hasKey(keys::kContainerPos1));
  EXPECT_EQ(h.prefs().getInt(keys::kLikePanel), 1);
  EXPECT_EQ(h.prefs().getInt(keys::kNext), 1);
  EXPECT_TRUE(h.prefs().hasKey(keys::kCivicUnlock));
}

TEST_F(LevelTest, StuntSceneUsesItsOwnSelectionForLevelAndStrip) {
  h.prefs().setInt(keys::kSelectedLevel, 0);
  h.prefs().setInt(keys::kSelectedLevel1, 1);
  h.load("ImpossibleStunts");
  h.frames(1);
  EXPECT_EQ(h.text("levelNumber"), "Level : 2");
  EXPECT_EQ(h.active("Level2"), true);
  EXPECT_FLOAT_EQ(h.prefs().getFloat(keys::kContainerPos1), -385.7905f);
  EXPECT_FALSE(h.prefs().hasKey(keys::kContainerPos));
}

// Checks at 5.9 s and 6.1 s bracket the release. With the time scale at 0, a wait counted in game
// time would never end.
TEST_F(LevelTest, ControlsAreReleasedAfterSixRealSecondsEvenWhenPaused) {
  h.load("LevelsScene");
  h.frames(1);
  h.world().setTimeScale(0);
  h.waitReal(5.9);
  EXPECT_FALSE(carController()->canControl);
  h.waitReal(0.2);
  EXPECT_TRUE(carController()->canControl);
}

// The second Complete adds no invoke, while two Fails after it add two. ShowClaimPanel is still
// pending a second later, so it heads the second list.
TEST_F(LevelTest, CompleteActsOnceAndFailSchedulesEveryTime) {
  h.load("LevelsScene");
  h.waitReal(1);
  gpc().Complete();
  const float finish = gpc().timer;
  gpc().Complete();
  EXPECT_EQ(h.invokes(), std::vector<std::string>{"ShowClaimPanel"});
  h.waitReal(1);
  EXPECT_FLOAT_EQ(gpc().timer, finish);  // the timer stopped at the first Complete
  gpc().Fail();
  gpc().Fail();
  EXPECT_EQ(h.invokes(), (std::vector<std::string>{"ShowClaimPanel", "FailDelay", "FailDelay"}));
}

TEST_F(LevelTest, Claim2DoublesThePayoutAndTheCoinCounterShowsWholeSteps) {
  h.load("LevelsScene");
  h.frames(1);
  GamePlayController::coins = 1000;
  gpc().Claim2();
  EXPECT_EQ(GamePlayController::coins, 2000);

  h.prefs().setInt(keys::kEarn, 500);
  GamePlayController::coins = 1155;
  gpc().addder = 50;
  gpc().coinsCounter = 0;
  gpc().isCoinsRound = true;
  // Steps of 50 stop at 1150, since a 24th step would pass 1155; the total shown is 500 + 1150 =
  // 1650. Forty frames leave room for the 23 steps.
  h.frames(40);
  EXPECT_FALSE(gpc().isCoinsRound);
  EXPECT_EQ(h.text("coinsText"), "1150");
  EXPECT_EQ(h.text("totalCoinsShow"), "1650");
}

TEST_F(LevelTest, StripPositionsByLevelIndexAndNothingOutsideTheRange) {
  h.load("LevelsScene");
  h.frames(1);
  const std::pair<int, float> cases[] = {{0, -24.82343f}, {7, -2800.674f}, {13, -4871.283f}, {14, -4871.283f}};
  for (const auto& [index, position] : cases) {
    gpc().levelSelectionContainerPos(index);
    EXPECT_FLOAT_EQ(h.prefs().getFloat(keys::kContainerPos), position) << index;
  }
  // Index 14 was stored last, so its position must survive both calls outside the range.
  gpc().levelSelectionContainerPos(15);
  gpc().levelSelectionContainerPos(-1);
  EXPECT_FLOAT_EQ(h.prefs().getFloat(keys::kContainerPos), -4871.283f);
}

// With three skies only the first two can come up, whatever the seed; with two skies that leaves
// "sky0" alone.
TEST(LevelSkyTest, TheLastSkyOfTheListIsNeverChosen) {
  for (int seed = 1; seed <= 40; ++seed) {
    engine::RuntimeOptions o = engine::Harness::headlessInMemory();
    o.seed = static_cast<uint64_t>(seed);
    engine::Harness h(scenes(3), o);
    h.load("LevelsScene");
    h.frames(1);
    const auto* settings = h.world().service<engine::RenderSettings>();
    ASSERT_TRUE(settings->skybox);
    EXPECT_NE(settings->skybox->name, "sky2") << "seed " << seed;
  }
  engine::Harness two(scenes(2));
  two.load("LevelsScene");
  two.frames(1);
  EXPECT_EQ(two.world().service<engine::RenderSettings>()->skybox->name, "sky0");
}

}  // namespace
