/*
 * Builds the constant table that ties each stat to members of three garage components. The entries
 * are pointers to members, not objects, so a loop applies them to whichever instance it holds.
 */
#include "game/garage/stat_fields.h"

#include "game/garage/main_menu_controller.h"
#include "game/garage/upgrade_level_inc.h"
#include "game/garage/upgrader.h"

namespace game::garage {

namespace keys = profile;

const std::array<StatFields, keys::kStats.size()>& statFields() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. The size
  // follows kStats: a stat added there without a row here would still compile, leaving null member
  // pointers at the end.
  static const std::array<StatFields, keys::kStats.size()> fields{{
      {keys::Stat::Speed, "speed", &MainMenuController::speedText, &MainMenuController::speedCoinsText,
       &MainMenuController::speedProperty, &Upgrader::speedFillBar, &UpgradeLevelInc::SpeedClick},
      {keys::Stat::Nitro, "nitro", &MainMenuController::nitroText, &MainMenuController::nitroCoinsText,
       &MainMenuController::nitroProperty, &Upgrader::nitroFillBar, &UpgradeLevelInc::NitroClick},
      {keys::Stat::Accel, "accelarator", &MainMenuController::accelText, &MainMenuController::accelCoinsText,
       &MainMenuController::accelProperty, &Upgrader::accelFillBar, &UpgradeLevelInc::AccelClick},
      {keys::Stat::Steering, "steering", &MainMenuController::steeringText, &MainMenuController::steeringCoinsText,
       &MainMenuController::strProperty, &Upgrader::strFillBar, &UpgradeLevelInc::StrClick},
  }};
  return fields;
}

}  // namespace game::garage
