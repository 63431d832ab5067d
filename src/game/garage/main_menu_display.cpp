// MainMenuController: what the main scene shows of the profile: the six counters, the stored
// range texts and prices of every stat, and the garage's property bars.
#include <string>

#include "engine/core/world.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/garage/upgrader.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::at;

void MainMenuController::showCounters() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  const std::string coins = std::to_string(prefs.getInt(keys::kEarn));
  const std::string score = std::to_string(prefs.getInt(keys::kScore));
  const std::string stars = std::to_string(prefs.getInt(keys::kTotalStars));
  garage::setText(totalCoins, coins);
  garage::setText(coinsText, coins);
  garage::setText(scoreText, score);
  garage::setText(totalCarSoretext, score);
  garage::setText(StarText, stars);
  garage::setText(totalStarText, stars);
}

void MainMenuController::UpgradCarPrefrenceSetting() {
  const engine::PrefStore& prefs = platform::prefs(*this);
  struct StatTexts {
    keys::Stat stat;
    const std::vector<engine::Handle<engine::Text>>& range;
    const std::vector<engine::Handle<engine::Text>>& coins;
    const std::vector<engine::Handle<engine::Image>>& bar;
  };
  const StatTexts stats[] = {{keys::Stat::Speed, speedText, speedCoinsText, speedProperty},
                             {keys::Stat::Nitro, nitroText, nitroCoinsText, nitroProperty},
                             {keys::Stat::Accel, accelText, accelCoinsText, accelProperty},
                             {keys::Stat::Steering, steeringText, steeringCoinsText, strProperty}};
  // The upgrade panel's own bars, when its Upgrader has registered.
  const Upgrader* upgrader = Upgrader::instance.get();
  const std::vector<engine::Handle<engine::Image>>* panelBars[] = {
      upgrader ? &upgrader->speedFillBar : nullptr, upgrader ? &upgrader->nitroFillBar : nullptr,
      upgrader ? &upgrader->accelFillBar : nullptr, upgrader ? &upgrader->strFillBar : nullptr};
  for (size_t i = 0; i < speedText.size(); ++i) {
    const int v = static_cast<int>(i);
    for (size_t k = 0; k < std::size(stats); ++k) {
      const StatTexts& s = stats[k];
      const float fill = prefs.getFloat(keys::statFillBar(s.stat, v));
      garage::setText(at(s.range, v), prefs.getString(keys::statText(s.stat, v)));
      garage::setText(at(s.coins, v), std::to_string(prefs.getInt(keys::statCoins(s.stat, v))));
      if (panelBars[k] != nullptr) garage::setFill(at(*panelBars[k], v), fill);
      garage::setFill(at(s.bar, v), fill);
    }
  }
}

void MainMenuController::TotalCoinsTextUpdate() {
  showCounters();
  const engine::PrefStore& prefs = platform::prefs(*this);
  garage::setFill(at(speedProperty, count), prefs.getFloat(keys::speedFillBar(count)));
  garage::setFill(at(nitroProperty, count), prefs.getFloat(keys::nitroFillBar(count)));
  garage::setFill(at(accelProperty, count), prefs.getFloat(keys::accelFillBar(count)));
  garage::setFill(at(strProperty, count), prefs.getFloat(keys::strFillBar(count)));
}

}  // namespace game
