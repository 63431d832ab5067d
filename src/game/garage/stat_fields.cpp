/*
 * Ties each stat to its members in MainMenuController and Upgrader by pointers to members, which a
 * caller applies to its own object, as Upgrader::showFill does with fillBar. That method indexes
 * the table by the stat's number, so the rows must keep that order.
 */
#include "game/garage/stat_fields.h"

#include "game/garage/main_menu_controller.h"
#include "game/garage/upgrader.h"

namespace game::garage {

namespace keys = profile;

const std::array<StatFields, keys::kStats.size()>& statFields() {
  // Built on the first call and shared afterwards. A row left out would still compile, with null
  // member pointers.
  static const std::array<StatFields, keys::kStats.size()> fields{{
      {keys::Stat::Speed, "speed", &MainMenuController::speedText, &MainMenuController::speedCoinsText,
       &MainMenuController::speedProperty, &Upgrader::speedFillBar},
      {keys::Stat::Nitro, "nitro", &MainMenuController::nitroText, &MainMenuController::nitroCoinsText,
       &MainMenuController::nitroProperty, &Upgrader::nitroFillBar},
      {keys::Stat::Accel, "accelarator", &MainMenuController::accelText, &MainMenuController::accelCoinsText,
       &MainMenuController::accelProperty, &Upgrader::accelFillBar},
      {keys::Stat::Steering, "steering", &MainMenuController::steeringText, &MainMenuController::steeringCoinsText,
       &MainMenuController::strProperty, &Upgrader::strFillBar},
  }};
  return fields;
}

}  // namespace game::garage
