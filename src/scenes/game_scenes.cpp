#include "scenes/game_scenes.h"

#include <string>

#include "engine/core/world.h"
#include "game/navigation/scene_names.h"
#include "scenes/free_mode/free_mode_scene.h"
#include "scenes/level_scene/level_scene.h"
#include "scenes/main_scene/main_scene.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/navigation/navigation_scenes.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {

namespace nav = game::nav;

// Build numbers are positions in this list: the mode selection loads "FreeMode" as number 4,
// and the simple car selection loads numbers 0 (back) and 2 (on to the mode selection).
engine::SceneList gameScenes() {
  engine::SceneList list;
  // Every screen's focus is drawn in the kit's look.
  const auto withKitLook = [](void (*build)(engine::World&)) {
    return [build](engine::World& world) {
      kit::applyFocusLook(world);
      build(world);
    };
  };
  list.add(std::string(nav::kSplashScene), withKitLook(buildSplashScene));                       // 0
  list.add(std::string(nav::kMainScene), withKitLook(buildMainScene));                           // 1
  list.add(std::string(nav::kModeSelectionScene), withKitLook(buildModeSelectionScene));         // 2
  list.add(std::string(nav::kRacingSelection), withKitLook(buildLevelSelectionScene));           // 3
  list.add(std::string(nav::kFreeModeScene), withKitLook(buildFreeModeScene));                   // 4
  list.add(std::string(nav::kStuntSelection), withKitLook(buildLevelSelectionStuntScene));       // 5
  list.add(std::string(nav::kRacingLevels), withKitLook(buildLevelsScene));                      // 6
  list.add(std::string(nav::kStuntLevels), withKitLook(buildImpossibleStuntsScene));             // 7
  list.add(std::string(nav::kVehicalSelectionScene), withKitLook(buildVehicalSelectionScene));   // 8
  return list;
}

std::vector<engine::SpriteRef> firstScenePictures() { return {art::loadingPicture(art::LoadingLook::Racing)}; }

}  // namespace scenes
