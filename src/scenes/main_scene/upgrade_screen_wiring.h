#pragma once
// Puts the upgrade screen's components on it (Upgrader, UpgradeLevelInc, a paint preview per car)
// and fills the main menu controller's upgrade fields. A stat button on car v's panel asks the
// Upgrader for that stat's step of car v.
#include "scenes/main_scene/garage_ui.h"
#include "scenes/main_scene/upgrade_screen_ui.h"

namespace game {
class MainMenuController;
}

namespace scenes {

void wireUpgradeScreen(game::MainMenuController& controller, const UpgradeScreenUi& screen, const GarageUi& garage);

}  // namespace scenes
