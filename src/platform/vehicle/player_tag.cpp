/*
 * Finds the player's car, or its controller, by tag and remembers it in the caller's handle, so
 * the world is searched only while that handle yields nothing.
 */
#include "platform/vehicle/player_tag.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {

engine::SceneObject* playerCar(engine::World& world, engine::Handle<engine::SceneObject>& cache) {
  if (engine::SceneObject* car = cache.get()) return car;
  engine::SceneObject* car = world.findWithTag(kPlayerTag);
  if (car != nullptr) cache = car->handle();
  return car;
}

VehicleController* playerVehicle(engine::World& world, engine::Handle<VehicleController>& cache) {
  if (VehicleController* vc = cache.get()) return vc;
  engine::SceneObject* car = world.findWithTag(kPlayerTag);
  VehicleController* vc = car != nullptr ? car->getComponent<VehicleController>() : nullptr;
  // A miss leaves the cache as it was, so the next call searches again.
  if (vc != nullptr) cache = vc->handle<VehicleController>();
  return vc;
}

}  // namespace platform
