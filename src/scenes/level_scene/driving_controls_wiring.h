#pragma once
// Binds the driving canvas's nitro and air-brake buttons to the game's booster and air control;
// the level scenes and free drive share it.
#include "engine/core/handle.h"

namespace engine {
class Image;
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

struct DrivingControls {
  engine::Handle<engine::SceneObject> drivekitCanvas, nos, airBrake, gas;
  engine::Handle<engine::Image> fillNos, fillBg;
};

// The booster (with its looped sound and exhaust flame) on the nitro button.
void bindBooster(engine::World& world, const DrivingControls& controls);
// The air control lives on the spawned car, so the buttons find it when pressed.
void bindAirControl(engine::World& world, const DrivingControls& controls);

}  // namespace scenes
