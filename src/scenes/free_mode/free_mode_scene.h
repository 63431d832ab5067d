#pragma once
// Builder of the free-drive scene "FreeMode".
namespace engine {
class World;
}

namespace scenes {

void buildFreeModeScene(engine::World& world);

}  // namespace scenes
