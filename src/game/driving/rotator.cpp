/*
 * Turns by direction times speed each frame: (0, 1, 0) at speed 2 adds 2 degrees about y.
 */
#include "game/driving/rotator.h"

#include "engine/core/transform.h"

namespace game {

void Rotator::Update() { transform().rotate(direction * speed); }

}  // namespace game
