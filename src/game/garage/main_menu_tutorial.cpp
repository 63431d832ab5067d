// MainMenuController: the first-run tutorial's steps on the main screen. The step ("TutStates")
// only grows; the garage, the selection screens, the outcome panels and the upgrade screen move
// it on at their own points.
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

namespace {
constexpr float kNextHintDelay = 0.05f;

// Hints by the step they belong to.
constexpr int kWelcomeHint = 0;
constexpr int kPlayHint = 1;
constexpr int kUpgradeHint = 2;
constexpr int kSteeringHint = 6;
constexpr int kFinishHint = 8;
}  // namespace

void MainMenuController::setHint(int index, bool shown) { garage::show(garage::at(TutStates, index), shown); }

void MainMenuController::hideAllHints() {
  for (const auto& hint : TutStates) garage::show(hint, false);
}

void MainMenuController::TutState() {
  engine::PrefStore& prefs = platform::prefs(*this);
  if (!prefs.hasKey(keys::kTutStates)) {
    setHint(kWelcomeHint, true);
    prefs.setInt(keys::kTutStates, 0);
  }
  if (prefs.getInt(keys::kTutStates) == 1) {
    setHint(kPlayHint, true);
    prefs.setInt(keys::kTutStates, 2);
  }
}

void MainMenuController::UpgradeState() {
  if (platform::prefs(*this).getInt(keys::kTutStates) == 10) setHint(kUpgradeHint, true);
}

void MainMenuController::StateOK() {
  engine::PrefStore& prefs = platform::prefs(*this);
  world().setTimeScale(1);
  hideAllHints();
  // Each check reads the step again: OK at 12 stores 13 and then shows the hint of 13.
  auto step = [&prefs] { return prefs.getInt(keys::kTutStates); };
  if (step() == 0) {
    prefs.setInt(keys::kTutStates, 1);
    invoke("TutState", kNextHintDelay, [this] { TutState(); });
  }
  if (step() == 12) prefs.setInt(keys::kTutStates, 13);
  if (step() == 13) setHint(kSteeringHint, true);
  if (step() == 14) prefs.setInt(keys::kTutStates, 15);
  if (step() == 15) setHint(kFinishHint, true);
}

}  // namespace game
