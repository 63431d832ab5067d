#include "scenes/game_scenes.h"

#include "engine/core/world.h"
#include "scenes/free_mode/free_mode_scene.h"
#include "scenes/level_scene/level_scene.h"
#include "scenes/main_scene/main_scene.h"
#include "scenes/navigation/navigation_scenes.h"

namespace scenes {

// Build numbers are positions in this list: the mode selection loads "FreeMode" as number 4,
// and the simple car selection loads numbers 0 (back) and 2 (on to the mode selection).
engine::SceneList gameScenes() {
  engine::SceneList list;
  list.add("Splash", buildSplashScene);                              // 0
  list.add("Main", buildMainScene);                                  // 1
  list.add("ModeSelection", buildModeSelectionScene);                // 2
  list.add("LevelSelction", buildLevelSelectionScene);               // 3
  list.add("FreeMode", buildFreeModeScene);                          // 4
  list.add("LevelSelctionImpossibe", buildLevelSelectionStuntScene); // 5
  list.add("LevelsScene", buildLevelsScene);                         // 6
  list.add("ImpossibleStunts", buildImpossibleStuntsScene);          // 7
  list.add("VehicalSelection", buildVehicalSelectionScene);          // 8
  return list;
}

}  // namespace scenes
