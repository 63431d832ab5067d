// MainMenuController: what the main scene shows of the profile: the six counters, the stored
// range texts and prices of every stat, and the garage's property bars; and how it answers the
// model's events.
#include <string>

#include "engine/core/world.h"
#include "game/garage/car_figure_texts.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/garage/stat_fields.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::at;

namespace {
constexpr float kHintCheckDelay = 0.2f;
}  // namespace

// Each value is read once and written to both of its labels, main screen and garage, so the two
// screens agree. Coins come from the wallet, score and stars straight from the preferences.
// CoinsChanged events end up here too.
void MainMenuController::showCounters() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  const std::string coins = std::to_string(gameModel().wallet().coins());
  const std::string score = std::to_string(prefs.getInt(keys::kScore));
  const std::string stars = std::to_string(prefs.getInt(keys::kTotalStars));
  garage::setText(totalCoins, coins);
  garage::setText(coinsText, coins);
  garage::setText(scoreText, score);
  garage::setText(totalCarSoretext, score);
  garage::setText(StarText, stars);
  garage::setText(totalStarText, stars);
}

// The stat's number is the index into statFields(), so that table must keep the order of the Stat
// enum. Its entries hold member pointers, which pick the label lists for the stat. The property
// bar is not touched here; callers that need it set the fill themselves.
void MainMenuController::showStat(keys::Stat stat, int v) {
  const garage::StatFields& s = garage::statFields()[static_cast<std::size_t>(stat)];
  const model::StatShown shown = gameModel().garage().shown(stat, v);
  garage::setText(at(this->*s.rangeText, v), shown.text);
  garage::setText(at(this->*s.coinsText, v), std::to_string(shown.price));
  showFigures(v);
}

// Rewrites all three texts of car v whichever stat changed, since showStat calls it for every
// stat.
void MainMenuController::showFigures(int v) {
  const engine::PrefStore& prefs = platform::prefs(*this);
  garage::setText(at(figuresText, v), garage::carFiguresText(prefs, v));
  garage::setText(at(speedFigureText, v), garage::stepFigureText(prefs, keys::Stat::Speed, v));
  garage::setText(at(accelFigureText, v), garage::stepFigureText(prefs, keys::Stat::Accel, v));
}

void MainMenuController::UpgradCarPrefrenceSetting() {
  const model::Garage cars = gameModel().garage();
  // The length of speedText decides how many cars are refreshed, so the other stat lists are read
  // only up to that index.
  for (size_t i = 0; i < speedText.size(); ++i) {
    const int v = static_cast<int>(i);
    for (const garage::StatFields& s : garage::statFields()) {
      showStat(s.stat, v);
      garage::setFill(at(this->*s.property, v), cars.shown(s.stat, v).fill);
    }
  }
}

void MainMenuController::TotalCoinsTextUpdate() {
  showCounters();
  const model::Garage cars = gameModel().garage();
  // Only the bars of the browsed car (count) are redrawn; UpgradCarPrefrenceSetting does those of
  // the other cars.
  for (const garage::StatFields& s : garage::statFields())
    garage::setFill(at(this->*s.property, count), cars.shown(s.stat, count).fill);
}

void MainMenuController::onModelEvent(const model::Event& e) {
  model::on<model::CoinsChanged>(e, [this](const model::CoinsChanged&) { showCounters(); });
  model::on<model::UpgradePressed>(e, [this](const model::UpgradePressed& p) { onUpgrade(p); });
  model::on<model::TutorialAdvanced>(e, [this](const model::TutorialAdvanced& t) { onTutorial(t); });
}

void MainMenuController::onUpgrade(const model::UpgradePressed& p) {
  switch (p.outcome) {
    case model::UpgradeOutcome::Refused: garage::show(lowBalancePanel, true); return;
    case model::UpgradeOutcome::Unchanged: return;
    // Completed refreshes the texts and price without the success panel, the counters or the hint
    // check; only Stepped goes on past the switch.
    case model::UpgradeOutcome::Completed: showStat(p.stat, p.vehicle); return;
    case model::UpgradeOutcome::Stepped: break;
  }
  garage::show(upGradedPanel, true);
  TotalCoinsTextUpdate();
  showStat(p.stat, p.vehicle);
  // Car 0's first speed or steering step: the tutorial may have moved on to the next hint.
  const bool hooked = p.stat == keys::Stat::Speed || p.stat == keys::Stat::Steering;
  // StateController reads the tutorial step again when the delay ends, so outside SpeedBought and
  // SteeringBought the call shows nothing. Car 0 reaching speed step 1 schedules it; step 2, or
  // step 1 on car 1, does not.
  if (hooked && p.vehicle == 0 && p.step == 1) invoke("StateController", kHintCheckDelay, [this] { StateController(); });
}

}  // namespace game
