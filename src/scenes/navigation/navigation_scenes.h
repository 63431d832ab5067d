#pragma once
// Builders of the boot and navigation scenes: the splash, the mode selection and the two level
// selections.
namespace engine {
class World;
}

namespace scenes {

void buildSplashScene(engine::World& world);
void buildModeSelectionScene(engine::World& world);
void buildLevelSelectionScene(engine::World& world);         // "LevelSelction", racing family
void buildLevelSelectionStuntScene(engine::World& world);    // "LevelSelctionImpossibe", stunt family

}  // namespace scenes
