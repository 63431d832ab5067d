#pragma once
// Builders of the two level scenes: "LevelsScene" (racing) and "ImpossibleStunts" (stunts).
namespace engine {
class World;
}

namespace scenes {

void buildLevelsScene(engine::World& world);
void buildImpossibleStuntsScene(engine::World& world);

}  // namespace scenes
