// MainMenuController: the first-run tutorial on the main scene. The steps and their moves are the
// model's (game/model/tutorial.h); this shows the hint of each step: some as the step is
// reached, some a moment later, some on OK.
#include <array>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"

namespace game {

using model::TutorialStep;

namespace {
constexpr float kNextHintDelay = 0.05f;

// Hints by the step they belong to.
constexpr int kWelcomeHint = 0;
constexpr int kPlayHint = 1;
constexpr int kUpgradeHint = 2;
constexpr int kSpeedBoughtHint = 5;
constexpr int kSteeringHint = 6;
constexpr int kSteeringBoughtHint = 7;
constexpr int kFinishHint = 8;

// What a move of the tutorial from `from` does to one hint.
struct HintOnMove {
  TutorialStep from;
  int hint;
  bool shown;
};
constexpr std::array<HintOnMove, 7> kHintsOnMove{{
    {TutorialStep::WelcomeDone, kPlayHint, true},
    {TutorialStep::PressPlay, kPlayHint, false},
    {TutorialStep::InGarage, 3, true},  // the next button's hint
    {TutorialStep::OpenUpgrade, kUpgradeHint, false},
    {TutorialStep::BuySpeed, 4, false},  // the speed hint
    {TutorialStep::BuySteering, kSteeringHint, false},
    {TutorialStep::CloseUpgrade, kFinishHint, false},
}};

// The hints StateController shows at these steps.
struct HintAt {
  TutorialStep step;
  int hint;
};
constexpr std::array<HintAt, 2> kLaterHints{{{TutorialStep::SpeedBought, kSpeedBoughtHint},
                                             {TutorialStep::SteeringBought, kSteeringBoughtHint}}};

}  // namespace

void MainMenuController::setHint(int index, bool shown) { garage::show(garage::at(TutStates, index), shown); }

void MainMenuController::hideAllHints() {
  for (const auto& hint : TutStates) garage::show(hint, false);
}

void MainMenuController::onTutorial(const model::TutorialAdvanced& t) {
  for (const HintOnMove& h : kHintsOnMove)
    if (h.from == t.from) setHint(h.hint, h.shown);
}

void MainMenuController::TutState() {
  model::Tutorial tutorial = gameModel().tutorial();
  if (tutorial.begin()) setHint(kWelcomeHint, true);
  tutorial.advance(TutorialStep::WelcomeDone);
}

void MainMenuController::UpgradeState() {
  if (gameModel().tutorial().at(TutorialStep::OpenUpgrade)) setHint(kUpgradeHint, true);
}

void MainMenuController::StateController() {
  const model::Tutorial tutorial = gameModel().tutorial();
  for (const HintAt& h : kLaterHints)
    if (tutorial.at(h.step)) setHint(h.hint, true);
}

void MainMenuController::StateOK() {
  model::Tutorial tutorial = gameModel().tutorial();
  world().setTimeScale(1);
  hideAllHints();
  // Each check reads the step again: OK at 12 stores 13 and then shows the hint of 13.
  if (tutorial.advance(TutorialStep::Welcome)) invoke("TutState", kNextHintDelay, [this] { TutState(); });
  tutorial.advance(TutorialStep::SpeedBought);
  if (tutorial.at(TutorialStep::BuySteering)) setHint(kSteeringHint, true);
  tutorial.advance(TutorialStep::SteeringBought);
  if (tutorial.at(TutorialStep::CloseUpgrade)) setHint(kFinishHint, true);
}

}  // namespace game
