/*
 * Releases the five inherited button handles on enable and restores them on disable, just as the
 * base class does.
 */
#include "game/driving/level_complete.h"

#include "game/driving/driving_buttons.h"

namespace game {

void LevelComplete::OnEnable() { releaseDrivingButtons({gas, brake, left, right, nos}); }

void LevelComplete::OnDisable() { restoreDrivingButtons({gas, brake, left, right, nos}); }

}  // namespace game
