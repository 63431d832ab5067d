#pragma once
// Binds the driving canvas's nitro and air-brake buttons to the game's booster and air control;
// the level scenes and free drive share it.
#include "scenes/ui_kit/driving_hud.h"
#include "scenes/ui_kit/widgets.h"

namespace engine {
class World;
}  // namespace engine

namespace scenes {

// The booster (with its looped sound and exhaust flame) on the nitro button.
void bindBooster(engine::World& world, const kit::DrivingKit& controls);
// The air control lives on the spawned car, so the buttons find it when pressed.
void bindAirControl(engine::World& world, const kit::DrivingKit& controls);

}  // namespace scenes
