#pragma once
// Builders of the main scene (main screen and garage) and of the simple car selection screen.
namespace engine {
class World;
}

namespace scenes {

void buildMainScene(engine::World& world);
void buildVehicalSelectionScene(engine::World& world);

}  // namespace scenes
