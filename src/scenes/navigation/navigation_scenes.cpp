#include "scenes/navigation/navigation_scenes.h"

#include "engine/core/world.h"

namespace scenes {

// Stand-ins until the navigation screens are built: each is an empty, named root.
void buildSplashScene(engine::World& world) { world.createObject("SplashRoot"); }
void buildModeSelectionScene(engine::World& world) { world.createObject("ModeSelectionRoot"); }
void buildLevelSelectionScene(engine::World& world) { world.createObject("LevelSelectionRoot"); }
void buildLevelSelectionStuntScene(engine::World& world) { world.createObject("LevelSelectionRoot"); }

}  // namespace scenes
