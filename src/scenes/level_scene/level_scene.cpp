#include "scenes/level_scene/level_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/level/game_play_controller.h"
#include "game/level/playercontroller.h"
#include "game/level/stunt_enabler.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/autoplay.h"
#include "scenes/cars/car_template.h"
#include "scenes/data/level_loader.h"
#include "scenes/level_scene/level_content.h"
#include "scenes/level_scene/level_ui.h"
#include "scenes/sounds/sound_bank.h"

#ifndef SKYRAMP_ASSETS_DIR
#define SKYRAMP_ASSETS_DIR "assets"
#endif

namespace scenes {
namespace {

constexpr int kVehicleCount = 10;

// A level's car: the model with the player's trigger handler, held still until the level
// releases the controls.
engine::Template levelCar(int vehicle) {
  return [vehicle](engine::World& w) -> engine::SceneObject& {
    engine::SceneObject& car = carTemplate(vehicle)(w);
    car.addComponent<game::playercontroller>();
    if (auto* vc = car.getComponent<platform::VehicleController>()) vc->canControl = false;
    return car;
  };
}

engine::AudioSource& soundObject(engine::World& w, const std::string& name, const std::string& clip, bool loop,
                                 engine::AudioGroup group) {
  engine::SceneObject& o = w.createObject(name);
  auto& source = o.addComponent<engine::AudioSource>();
  if (!clip.empty()) source.clip = SoundBank::shared().clip(clip);
  source.loop = loop;
  source.group = group;
  return source;
}

void buildLevelScene(engine::World& w, LevelFamily family) {
  const SoundBank& bank = SoundBank::shared();

  // Cameras: the car's chase camera, and the finish camera the trigger handler places.
  engine::SceneObject& chase = w.createObject("drivekitCamera");
  chase.addComponent<engine::Camera>().fieldOfView = 62;
  chase.addComponent<platform::ChaseCamera>();
  chase.setActive(false);
  engine::SceneObject& finishCam = w.createObject("FinishCamera");
  finishCam.addComponent<engine::Camera>().depth = 10;
  finishCam.setActive(false);

  const LevelUi ui = buildLevelUi(w);

  engine::SceneObject& controllerObject = w.createObject("GamePlayController");
  controllerObject.addComponent<engine::AudioSource>();
  auto& gpc = controllerObject.addComponent<game::GamePlayController>();
  if (family == LevelFamily::Stunt) controllerObject.addComponent<game::StuntEnabler>();

  for (int v = 0; v < kVehicleCount; ++v) gpc.vehicals.push_back(levelCar(v));
  const std::filesystem::path levels = std::filesystem::path(SKYRAMP_ASSETS_DIR) / "levels";
  for (int i = 0; i < kLevelsPerFamily; ++i) {
    engine::SceneObject& root = w.createObject("Level" + std::to_string(i + 1));
    root.addComponent<LevelContent>().file = levels / levelFileName(family, i);
    root.setActive(false);
    gpc.levels.push_back(root.handle());
  }
  // The last sky of the list is never picked: it is the garage's studio light.
  gpc.skyboxes = {engine::makeSkyMaterial("Day", engine::SkyStyle::Day),
                  engine::makeSkyMaterial("Sunset", engine::SkyStyle::Sunset),
                  engine::makeSkyMaterial("Overcast", engine::SkyStyle::Overcast),
                  engine::makeSkyMaterial("Night", engine::SkyStyle::Night),
                  engine::makeSkyMaterial("Studio", engine::SkyStyle::Day)};

  gpc.completePanel = ui.completePanel;
  gpc.onClaimActiveButtons = ui.onClaimActiveButtons;
  gpc.hideClaimButton = ui.hideClaimButton;
  gpc.failPanel = ui.failPanel;
  gpc.pausPanel = ui.pausPanel;
  gpc.RevivePanel = ui.RevivePanel;
  gpc.rateusPanel = ui.rateusPanel;
  gpc.likePanel = ui.likePanel;
  gpc.coinsText = ui.coinsText;
  gpc.scoreText = ui.scoreText;
  gpc.StarText = ui.StarText;
  gpc.levelNumber = ui.levelNumber;
  gpc.starsprite = ui.starsprite;
  gpc.cliamText = ui.cliamText;
  gpc.CivicUnlockPanel = ui.CivicUnlockPanel;
  gpc.completesound = bank.clip("complete");
  gpc.onClaimSound = bank.clip("star");
  gpc.scoreCountSound = bank.clip("coin");
  gpc.drivekitCamera = chase.handle();
  gpc.FinishCamera = finishCam.handle();
  gpc.soundPlay = soundObject(w, "soundPlay", "click", false, engine::AudioGroup::Effects).gameObject().handle();
  // The splash's music plays on through every scene; only a level started without it (a test, the
  // demo) plays the loop itself, so there are never two tracks at once.
  const bool runMusic = w.findIncludingInactive("music") != nullptr;
  auto& music = soundObject(w, "bg", runMusic ? "" : "music", true, engine::AudioGroup::Music);
  music.playOnAwake = !runMusic;
  music.volume = 0.6f;
  gpc.bg = music.gameObject().handle();
  gpc.upperBar = ui.upperBar;
  gpc.timetext = ui.timetext;
  gpc.totalScorShow = ui.totalScorShow;
  gpc.totalCoinsShow = ui.totalCoinsShow;
  gpc.loading = ui.loading;

  if (autoplayEnabled()) addAutopilot(w);
}

}  // namespace

void buildLevelsScene(engine::World& world) { buildLevelScene(world, LevelFamily::Racing); }
void buildImpossibleStuntsScene(engine::World& world) { buildLevelScene(world, LevelFamily::Stunt); }

}  // namespace scenes
