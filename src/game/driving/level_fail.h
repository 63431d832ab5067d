#pragma once
// On the fail panel: the driving buttons go while it is shown.
#include "game/driving/driving_buttons_switch.h"

namespace game {

class LevelFail : public DrivingButtonsSwitch {};

}  // namespace game
