/*
 * Ties the driving buttons to this component's enabled state by passing its five handles to the
 * shared release and restore functions.
 */
#include "game/driving/driving_buttons_switch.h"

#include "game/driving/driving_buttons.h"

namespace game {

void DrivingButtonsSwitch::OnEnable() { releaseDrivingButtons({gas, brake, left, right, nos}); }

void DrivingButtonsSwitch::OnDisable() { restoreDrivingButtons({gas, brake, left, right, nos}); }

}  // namespace game
