#include "scenes/level_scene/level_scene.h"

#include <filesystem>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/profile/profile_keys.h"
#include "scenes/autoplay.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/level_library.h"
#include "scenes/data/level_loader.h"
#include "scenes/level_scene/driving_hud_wiring.h"
#include "scenes/level_scene/level_content.h"
#include "scenes/level_scene/level_play_wiring.h"

namespace scenes {
namespace {

void buildLevelScene(engine::World& w, LevelFamily family) {
  LevelPlayContent content;
  // Fifteen hidden roots; a level's track is built when its root is first shown.
  // The levels the start-up check read are built as it read them.
  const std::filesystem::path levels = data::assetsFolder() / "levels";
  const data::LevelLibrary* library = w.service<data::LevelLibrary>();
  for (int i = 0; i < game::profile::kLevelCount; ++i) {
    engine::SceneObject& root = w.createObject("Level" + std::to_string(i + 1));
    auto& level = root.addComponent<LevelContent>();
    level.file = levels / data::levelFileName(family, i);
    if (library != nullptr) level.level = library->find(level.file);
    root.setActive(false);
    content.levels.push_back(root.handle());
  }
  // The last sky of the list is never picked: it is the garage's studio light.
  content.skyboxes = {engine::makeSkyMaterial("Day", engine::SkyStyle::Day),
                      engine::makeSkyMaterial("Sunset", engine::SkyStyle::Sunset),
                      engine::makeSkyMaterial("Overcast", engine::SkyStyle::Overcast),
                      engine::makeSkyMaterial("Night", engine::SkyStyle::Night),
                      engine::makeSkyMaterial("Studio", engine::SkyStyle::Day)};
  const LevelPlay play = addLevelPlayComponents(w, std::move(content));
  addDrivingHudAndRecovery(w, play.ui.driving,
                           family == LevelFamily::Racing ? DrivenMap::RacingLevel : DrivenMap::StuntLevel);
  if (autoplayEnabled()) addAutopilot(w);
}

}  // namespace

void buildLevelsScene(engine::World& world) { buildLevelScene(world, LevelFamily::Racing); }
void buildImpossibleStuntsScene(engine::World& world) { buildLevelScene(world, LevelFamily::Stunt); }

}  // namespace scenes
