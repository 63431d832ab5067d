#include "scenes/free_mode/free_mode_scene.h"

#include "engine/core/world.h"

namespace scenes {

// Stand-in until the free-drive map is built.
void buildFreeModeScene(engine::World& world) { world.createObject("FreeModeRoot"); }

}  // namespace scenes
