// MainMenuController: opening and closing the upgrade screen of the browsed car, with its paint
// picker, and the tutorial's steps on it (10 -> 11 on opening, 15 -> 16 on the final close).
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/social/gpg_manager.h"
#include "platform/colorpicker/color_picker.h"

namespace game {

using garage::at;
using model::TutorialStep;
using garage::show;

namespace {
constexpr float kUpgradeHintDelay = 0.5f;
// While the upgrade and paint cards are open the stand moves aside (studio units, across the
// view) into the room the performance card leaves, so the car being painted stays in sight.
constexpr float kStandAsideWhileUpgrading = 1.9f;
constexpr int kSpeedHint = 4;
}  // namespace

void MainMenuController::UpgradePanel_Text() {
  garage::setText(at(speedText, count), gameModel().garage().shown(profile::Stat::Speed, count).text);
}

void MainMenuController::upgradeTutorial() {
  if (gameModel().tutorial().at(TutorialStep::BuySpeed)) setHint(kSpeedHint, true);
}

void MainMenuController::openUpgrade() {
  show(upgradeParent, true);
  show(upgradeParentPanel, true);
  show(at(upgradePanel, count), true);
  show(disableonUpgrade, false);
  show(simpleExit, false);
  show(ExitUpgradePanel, true);
  show(ExitUpgradeMain, true);
  show(at(colorPickerList, count), true);
  UpgradePanel_Text();
  show(upgradeBtn, false);
  show(upgradeHide, false);
  // The upgrade card lists the same stats; the performance card makes room for the car.
  show(property, false);
  moveStandAside(true);
  gameModel().tutorial().advance(TutorialStep::OpenUpgrade);
  hideBannerIfDue();
  invoke("upgradeTutorial", kUpgradeHintDelay, [this] { upgradeTutorial(); });
  iscameraMove = true;
}

void MainMenuController::closeUpgradeCommon() {
  show(simpleExit, true);
  show(ExitUpgradePanel, false);
  show(ExitUpgradeMain, false);
  show(at(upgradePanel, count), false);
  show(upgradeParentPanel, false);
  show(upgradeParent, false);
  show(disableonUpgrade, true);
  iscameraMove = false;
  moveStandAside(false);
  show(at(colorPickerList, count), false);
  show(upgradeBtn, true);
}

void MainMenuController::closeUpgrade() {
  closeUpgradeCommon();
  show(upgradeHide, true);
  show(property, true);
}

void MainMenuController::moveStandAside(bool aside) {
  engine::SceneObject* stand = CarParent.get();
  if (stand == nullptr) return;
  const engine::Vec3 at = stand->transform().localPosition();
  stand->transform().setLocalPosition({aside ? kStandAsideWhileUpgrading : 0.0f, at.y, at.z});
}

void MainMenuController::closeUpgradeMain() {
  closeUpgradeCommon();
  show(upgradeHide, true);
  show(property, false);
  if (gameModel().tutorial().advance(TutorialStep::CloseUpgrade))
    if (GPGManager* gpg = GPGManager::Instance(world())) gpg->UnlockAchievment01();
}

}  // namespace game
