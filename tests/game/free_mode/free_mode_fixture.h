#pragma once
// A small game for the free-drive tests: "Boot" places the ad objects (quick simulated networks)
// and, when asked, a signed-in games service; "FreeMode" is the real free-drive scene; "Main" is
// an empty stand-in. Reward tables can be replaced before a gift is paid.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "support/ads_fixture.h"
#include "game/free_mode/free_mode_controller.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpg_manager.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_client.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/cars/car_template.h"
#include "scenes/free_mode/free_mode_scene.h"
#include "scenes/social_objects.h"
#include "support/games_service_sign_in.h"
#include "support/shipped_social_config.h"

namespace free_mode_test {

namespace keys = game::profile;

struct FreeSetup {
  bool social = false;
  scenes::data::AdSceneData adData = ads_test::testData();
  uint64_t seed = 1;
};

inline engine::SceneList freeScenes(std::shared_ptr<FreeSetup> setup) {
  engine::SceneList list;
  list.add("Boot", [setup](engine::World& w) {
    scenes::addAdObjects(w, setup->adData);
    if (setup->social) {
      scenes::addSocialObjects(w, test_support::shippedSocialConfig(), {});
    }
  });
  list.add("Main", [](engine::World& w) { w.createObject("MainRoot"); });
  list.add("FreeMode", [](engine::World& w) { scenes::buildFreeModeScene(w); });
  return list;
}

inline engine::RuntimeOptions seeded(uint64_t seed) {
  engine::RuntimeOptions o = engine::Harness::headlessInMemory();
  o.seed = seed;
  return o;
}

class FreeGame {
 public:
  explicit FreeGame(std::shared_ptr<FreeSetup> s = std::make_shared<FreeSetup>())
      : setup(std::move(s)), h(freeScenes(setup), seeded(setup->seed)) {
    h.setTriggerSubjectTag(scenes::kPlayerTag);
    auto device = std::make_shared<platform::DeviceServices>(std::set<std::string>{"https", "market"});
    device->setClock([] { return platform::LocalDateTime{2024, 6, 15, 12, 0, 0}; });
    h.world().setService(device);
    keys::writeGroupIfMissing(h.prefs(), keys::speed(0), game::defaultVehicleStatsBlock());
    EXPECT_TRUE(h.load("Boot"));
    h.frames(1);
    if (setup->social) test_support::signInToGamesService(h);
  }

  void open(int vehicle = 0) {
    h.prefs().setInt(keys::kVehical, vehicle);
    ASSERT_TRUE(h.load("FreeMode"));
    h.frames(2);
    ASSERT_NE(game::freeModeController::instance.get(), nullptr);
  }

  game::freeModeController& fmc() { return *game::freeModeController::instance; }
  engine::SceneObject* car() { return h.world().findWithTag("Player"); }
  platform::VehicleController* vehicle() {
    engine::SceneObject* c = car();
    return c ? c->getComponent<platform::VehicleController>() : nullptr;
  }
  // Ends the countdown now: the gift is placed on the next frame.
  void dropGift() {
    fmc().timer = 0.001f;
    h.frames(2);
    ASSERT_NE(fmc().gift.get(), nullptr);
  }
  // Every reward kind pays `amount`, so a payout shows as the sum of the three totals.
  void payEverything(int amount) { fmc().coins = fmc().stars = fmc().scors = {amount, amount, amount}; }
  int totals() {
    return h.prefs().getInt(keys::kEarn) + h.prefs().getInt(keys::kTotalStars) + h.prefs().getInt(keys::kScore);
  }

  platform::GamesServiceClient& games() { return *h.world().service<platform::GamesServiceClient>(); }

  std::shared_ptr<FreeSetup> setup;
  engine::Harness h;
};

}  // namespace free_mode_test
