/*
 * Adds the chase camera component and copies the stored landing kick into it once; with no
 * settings store in the world, the component keeps its default.
 */
#include "scenes/cars/chase_camera_setup.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/runtime/settings_store.h"
#include "platform/vehicle/chase_camera.h"

namespace scenes {

platform::ChaseCamera& addChaseCamera(engine::SceneObject& camera) {
  auto& chase = camera.addComponent<platform::ChaseCamera>();
  if (const auto* store = camera.world().service<engine::SettingsStore>())
    chase.landingKick = store->settings().cameraKick;
  return chase;
}

}  // namespace scenes
