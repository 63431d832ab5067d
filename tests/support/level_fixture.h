#pragma once
// A small game for the level-play tests: "Boot" places the ad objects (quick simulated networks)
// and, when asked, the games-service manager; both level scenes carry the real level-play wiring
// (controller, screens, booster, air control, intro) over 15 small test levels, and so does a
// stand-in "FreeMode"; "Main" and both level selections are empty stand-ins. Each test level is flat ground with a spawn point, two
// checkpoints, a nitro bottle, a gift box, a speed zone, an enabler, two game-over volumes and
// the finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "support/ads_fixture.h"
#include "support/games_service_sign_in.h"
#include "support/shipped_social_config.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/level/game_play_controller.h"
#include "game/level/playercontroller.h"
#include "game/navigation/loading_script.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpg_manager.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_client.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/cars/car_template.h"
#include "scenes/level_scene/ghost_wiring.h"
#include "scenes/level_scene/level_play_wiring.h"
#include "scenes/social_objects.h"

namespace level_test {

namespace keys = game::profile;
using engine::SceneObject;
using engine::Vec3;
using engine::World;

struct LevelSetup {
  bool ads = true;
  bool social = false;  // a signed-in games service
  int introSeconds = 0;
  bool ghost = false;  // the ghost of the best run, as the level scenes wire it
  scenes::data::AdSceneData adData = ads_test::testData();
};

inline SceneObject& volume(World& w, SceneObject& root, const std::string& name, const std::string& tag, Vec3 at,
                           Vec3 size = {16, 6, 2}, engine::Quat rotation = {}) {
  SceneObject& o = w.createObject(name, &root);
  o.setTag(tag);
  o.transform().setLocalPosition(at);
  o.transform().setLocalRotation(rotation);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return o;
}

// Along +Z from the spawn point; the volumes stand well clear of the car, tests drive into them
// by name through the harness.
inline void buildTestLevel(World& w, SceneObject& root) {
  SceneObject& ground = w.createObject("Ground", &root);
  ground.transform().setLocalPosition({0, -0.5f, 150});
  ground.addComponent<engine::BoxCollider>().size = {60, 1, 400};
  SceneObject& spawn = w.createObject("SpawnPoint", &root);
  spawn.transform().setLocalPosition({0, 1, 0});
  volume(w, root, "checkpoint0", "checkpoint", {0, 2, 80}, {16, 6, 2}, engine::Quat::euler(0, 10, 0));
  volume(w, root, "checkpoint1", "checkpoint", {3, 2, 160}, {16, 6, 2}, engine::Quat::euler(0, 30, 0));
  volume(w, root, "NosPickup", "NOS", {0, 1, 60}, {3, 3, 3});
  volume(w, root, "TriggerEnter", "Untagged", {0, 2, 100});
  volume(w, root, "TriggerExit", "Untagged", {0, 2, 120});
  volume(w, root, "Enabler", "Enabler", {0, 2, 140});
  volume(w, root, "GiftBox", "Gift", {6, 1, 40}, {2, 2, 2});
  volume(w, root, "FallVolumeA", "gameover", {0, -30, 150}, {300, 10, 500});
  volume(w, root, "FallVolumeB", "gameover", {0, -60, 150}, {300, 10, 500});
  volume(w, root, "Finish", "Finish", {0, 2, 280});
  SceneObject& finishCam = w.createObject("FinishCameraPos", &root);
  finishCam.setTag("FinishCameraPos");
  finishCam.transform().setLocalPosition({12, 4, 294});
  finishCam.transform().setLocalRotation(engine::Quat::euler(0, 200, 0));
}

inline void buildLevelScene(World& w, const LevelSetup& setup) {
  scenes::LevelPlayContent content;
  for (int i = 0; i < keys::kLevelCount; ++i) {
    SceneObject& root = w.createObject("Level" + std::to_string(i + 1));
    root.setActive(false);
    buildTestLevel(w, root);
    content.levels.push_back(root.handle());
  }
  content.introSeconds = setup.introSeconds;
  scenes::addLevelPlayComponents(w, std::move(content));
  if (setup.ghost)
    scenes::addGhostReplay(w, w.activeSceneName() == "LevelsScene" ? scenes::LevelFamily::Racing : scenes::LevelFamily::Stunt,
                           std::vector<std::filesystem::path>(keys::kLevelCount, "no-such-level.json"));
}

inline engine::SceneList levelScenes(std::shared_ptr<LevelSetup> setup) {
  engine::SceneList list;
  list.add("Boot", [setup](World& w) {
    if (setup->ads) scenes::addAdObjects(w, setup->adData);
    if (setup->social) {
      scenes::addSocialObjects(w, test_support::shippedSocialConfig(), {});
    }
  });
  list.add("Main", [](World& w) { w.createObject("MainRoot"); });
  list.add("LevelSelction", [](World& w) { w.createObject("LevelSelectionRoot"); });
  list.add("LevelSelctionImpossibe", [](World& w) { w.createObject("LevelSelectionRoot"); });
  list.add("LevelsScene", [setup](World& w) { buildLevelScene(w, *setup); });
  list.add("ImpossibleStunts", [setup](World& w) { buildLevelScene(w, *setup); });
  // Free drive's own scene is built elsewhere; the booster only needs its name.
  list.add("FreeMode", [setup](World& w) { buildLevelScene(w, *setup); });
  return list;
}

// One run of the small game, booted and ready to open a level scene.
class LevelGame {
 public:
  explicit LevelGame(std::shared_ptr<LevelSetup> s = std::make_shared<LevelSetup>())
      : setup(std::move(s)), h(levelScenes(setup)) {
    game::GamePlayController::coins = 0;
    game::LoadingScript::Loading_Index = 0;
    h.setTriggerSubjectTag(scenes::kPlayerTag);
    auto device = std::make_shared<platform::DeviceServices>(std::set<std::string>{"https", "market"});
    device->setClock([] { return platform::LocalDateTime{2024, 6, 15, 12, 0, 0}; });
    h.world().setService(device);
    keys::writeGroupIfMissing(h.prefs(), keys::speed(0), game::defaultVehicleStatsBlock());
    h.prefs().setInt(keys::kSound, 1);
    EXPECT_TRUE(h.load("Boot"));
    h.frames(1);
    if (setup->social) test_support::signInToGamesService(h);
  }

  // Opens a level scene at a level index of its family; the car stands at the spawn point.
  void open(const std::string& scene, int level = 0) {
    h.prefs().setInt(scene == "LevelsScene" ? keys::kSelectedLevel : keys::kSelectedLevel1, level);
    ASSERT_TRUE(h.load(scene));
    h.frames(3);
    ASSERT_NE(car(), nullptr);
  }

  // The car crosses the finish and the finish sequence runs to its end (Complete, 0.5 s later)
  // with the level's clock held at `seconds`, so the run is recorded with that finishing time.
  void finishAt(float seconds) {
    gpc().timer = seconds;
    gpc().istimerRuning = false;
    ASSERT_TRUE(h.enter("Finish"));
    h.waitGame(0.6);
    ASSERT_FALSE(gpc().istimerRuning);
    ASSERT_EQ(gpc().timer, seconds);
  }
  // ... and the claim panel opens 2 s later.
  void finishAndOpenClaim(float seconds) {
    finishAt(seconds);
    h.waitGame(2.05);
  }
  // The reward is claimed and the completion steps have run, stars included.
  void claimAndComplete() {
    EXPECT_TRUE(h.press("Claim"));
    h.waitGame(1.05 + 2.4);
  }

  game::GamePlayController& gpc() { return *game::GamePlayController::instance; }
  game::playercontroller& handler() { return *game::playercontroller::instance; }
  SceneObject* car() { return h.world().findWithTag("Player"); }
  platform::VehicleController* vehicle() {
    SceneObject* c = car();
    return c ? c->getComponent<platform::VehicleController>() : nullptr;
  }
  int pref(std::string_view key) { return h.prefs().getInt(key); }

  platform::GamesServiceClient& games() { return *h.world().service<platform::GamesServiceClient>(); }
  bool achievementUnlocked(int number) {
    games().waitIdle();
    h.frames(1);
    const auto list = games().achievements();
    const game::GPGManager* m = game::GPGManager::Instance(h.world());
    const std::string& id = m->AchievementIDs[static_cast<size_t>(number - 1)];
    for (const auto& a : list)
      if (a.id == id) return a.unlocked;
    return false;
  }
  // Rewarded ads load after boot; true once one is ready.
  bool waitForRewardedAd() {
    for (int i = 0; i < 600; ++i) {
      if (auto* f = Ostrel::AdManager::Instance(h.world()).get(); f && f->IsAnyRewardedAdAvailable()) return true;
      h.frames(1);
    }
    return false;
  }

  std::shared_ptr<LevelSetup> setup;
  engine::Harness h;
};

}  // namespace level_test
