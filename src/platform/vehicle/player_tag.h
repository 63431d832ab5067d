#pragma once
// The tag of the car the player drives. Triggers, cameras, the HUD and the level's rules find
// the car by it, so it is spelled once here, with the lookup they share.
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace platform {

class VehicleController;

inline constexpr const char* kPlayerTag = "Player";

// The player's car: the one in `cache` while it lives, else found by its tag and kept in
// `cache` (the level spawns the car after some components start). Null while there is none.
engine::SceneObject* playerCar(engine::World& world, engine::Handle<engine::SceneObject>& cache);
VehicleController* playerVehicle(engine::World& world, engine::Handle<VehicleController>& cache);

}  // namespace platform
