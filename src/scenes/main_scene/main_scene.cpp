#include "scenes/main_scene/main_scene.h"

#include "engine/core/world.h"

namespace scenes {

// Stand-ins until the main screen and garage are built.
void buildMainScene(engine::World& world) { world.createObject("MainRoot"); }
void buildVehicalSelectionScene(engine::World& world) { world.createObject("VehicalSelectionRoot"); }

}  // namespace scenes
