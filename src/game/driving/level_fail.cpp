/*
 * Releases the five inherited button handles on enable and restores them on disable, like the base
 * class.
 */
#include "game/driving/level_fail.h"

#include "game/driving/driving_buttons.h"

namespace game {

void LevelFail::OnEnable() { releaseDrivingButtons({gas, brake, left, right, nos}); }

void LevelFail::OnDisable() { restoreDrivingButtons({gas, brake, left, right, nos}); }

}  // namespace game
