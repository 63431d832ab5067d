/*
 * Adds a fixed yaw each frame: 60 frames at speed 1 turn 60 degrees.
 */
#include "game/driving/garage_rotator.h"

#include "engine/core/transform.h"

namespace game {

void GarageRotator::Update() { transform().rotate({0, speed, 0}); }

}  // namespace game
