#include "scenes/level_scene/level_scene.h"

#include "engine/core/world.h"

namespace scenes {

// Stand-ins until the level scenes are assembled.
void buildLevelsScene(engine::World& world) { world.createObject("LevelsRoot"); }
void buildImpossibleStuntsScene(engine::World& world) { world.createObject("LevelsRoot"); }

}  // namespace scenes
