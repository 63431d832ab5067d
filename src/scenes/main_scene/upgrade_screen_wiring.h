#pragma once
// Puts the upgrade screen's components on it (Upgrader, UpgradeLevelInc, a paint preview per car)
// and fills the main menu controller's upgrade fields. A stat button runs the level bar before
// the upgrade step, so the bar's balance check sees the price the step is about to pay.
#include "scenes/main_scene/garage_ui.h"
#include "scenes/main_scene/upgrade_screen_ui.h"

namespace game {
class MainMenuController;
}

namespace scenes {

// Must run before the controller's start, which fills the upgrade bars through Upgrader.
void wireUpgradeScreen(game::MainMenuController& controller, const UpgradeScreenUi& screen, const GarageUi& garage);

}  // namespace scenes
