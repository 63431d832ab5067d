#pragma once
// The driving HUD and car recovery of a scene with a driven car (the levels and free drive), on
// the driving canvas: "hudPanel" at the left below the top banner's height with the speed
// "hudSpeed" (km/h) and, in a level, the running time "hudRunTime" and the checkpoints
// "hudCheckpoints"; the small "Recover" button beside the pause button; and a full-screen cover "RecoverFade" on a
// canvas of its own, over the 3D view and the HUD, for the recovery's fade.
//
// The object "CarRecovery" carries the game's CarRecovery and DrivingHud. In a level, leaving
// the map fails the run through the car's trigger handler and no recovery acts once the finish
// is reached or a fail is on its way; in free drive leaving the map recovers the car.
#include "scenes/ui_kit/driving_hud.h"

namespace engine {
class World;
}

namespace scenes {

enum class DrivenMap { RacingLevel, StuntLevel, FreeDrive };

void addDrivingHudAndRecovery(engine::World& world, const kit::DrivingKit& controls, DrivenMap map);

}  // namespace scenes
