#pragma once
// The garage tests' game: the real main scene and simple selection screen, between a boot scene
// (the music object kept alive, as the splash leaves it, and optionally the games service) and
// stand-ins for the scenes they lead to. Build numbers follow the game's list where the screens
// load by number: 0 is the boot scene, 2 the mode selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/driving/camera_move.h"
#include "game/garage/main_menu_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_client.h"
#include "scenes/cars/car_mesh_library.h"
#include "scenes/main_scene/main_scene.h"
#include "scenes/social_objects.h"
#include "support/shipped_social_config.h"

namespace garage_test {

namespace keys = game::profile;

struct GameOptions {
  bool gamesService = false;  // boot places the games-service manager, signed in headless
};

inline engine::SceneList garageScenes(GameOptions options = {}) {
  engine::SceneList list;
  list.add("Boot", [options](engine::World& w) {  // 0
    engine::SceneObject& music = w.createObject("music");
    music.addComponent<engine::AudioSource>().loop = true;
    w.keepAlive(music);
    if (options.gamesService) {
      scenes::addSocialObjects(w, test_support::shippedSocialFile(), {});
    }
  });
  list.add("Main", scenes::buildMainScene);                                                  // 1
  list.add("ModeSelection", [](engine::World& w) { w.createObject("ModeSelectionRoot"); });  // 2
  list.add("VehicalSelection", scenes::buildVehicalSelectionScene);                          // 3
  return list;
}

// A run of the game from its boot scene, with device services that only record.
class GarageGame {
 public:
  explicit GarageGame(GameOptions options = {}, engine::RuntimeOptions runtime = engine::Harness::headlessInMemory())
      : h(garageScenes(options), runtime) {
    h.world().setService(std::make_shared<platform::DeviceServices>(std::set<std::string>{"https", "market"}));
    EXPECT_TRUE(h.load("Boot"));
    h.frames(1);
  }

  // Opens the main scene and lets its start and the tutorial's first check (0.5 s) run.
  void openMain() {
    EXPECT_TRUE(h.load("Main"));
    h.waitGame(0.6);
  }
  // Into the garage, and past the turntable's 0.3 s start.
  void openGarage() {
    openMain();
    EXPECT_TRUE(h.press("Play"));
    h.frames(2);
  }

  game::MainMenuController& menu() {
    game::MainMenuController* m = game::MainMenuController::instance.get();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  engine::PrefStore& prefs() { return h.prefs(); }
  platform::DeviceServices& device() { return *h.world().service<platform::DeviceServices>(); }
  engine::AudioSource& music() { return *h.world().find("music")->getComponent<engine::AudioSource>(); }
  engine::AudioSource& click() { return *h.world().find("sound")->getComponent<engine::AudioSource>(); }
  engine::Slider& slider(const char* name) { return *h.world().findIncludingInactive(name)->getComponent<engine::Slider>(); }
  int quality() { return h.world().service<engine::Renderer>()->quality(); }
  // The car on the stand and the showroom model it was made from ("Car" + model).
  engine::SceneObject* standCar() { return menu().instantiatedCar.get(); }
  const engine::Sprite* nextPicture() {
    return h.world().find("nextbtn")->getComponent<engine::Image>()->sprite().get();
  }
  std::string refusal() { return h.text("Insufficient").value_or("<missing>"); }

  engine::Harness h;
};

// The model of the car on the stand (its painted body's mesh tells), or -1 when the stand is
// empty.
inline int standModel(GarageGame& g) {
  engine::SceneObject* car = g.standCar();
  engine::SceneObject* body = car != nullptr ? car->transform().find("Body") : nullptr;
  auto* renderer = g.h.world().service<engine::Renderer>();
  if (body == nullptr || renderer == nullptr) return -1;
  const engine::MeshHandle mesh = body->getComponent<engine::MeshRenderer>()->mesh;
  for (int v = 0; v < keys::kVehicleCount; ++v)
    if (scenes::carMeshSet(v, *renderer).slots[0] == mesh) return v;
  return -1;
}

}  // namespace garage_test
