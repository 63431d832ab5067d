#pragma once
// On the level-complete panel: the driving buttons go while it is shown.
#include "game/driving/driving_buttons_switch.h"

namespace game {

class LevelComplete : public DrivingButtonsSwitch {};

}  // namespace game
