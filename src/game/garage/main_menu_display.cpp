// MainMenuController: what the main scene shows of the profile: the six counters, the stored
// range texts and prices of every stat, and the garage's property bars.
#include <string>

#include "engine/core/world.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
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
  // The upgrade screen's own bars (Upgrader) are filled by the upgrade screen.
  for (size_t i = 0; i < speedText.size(); ++i) {
    const int v = static_cast<int>(i);
    for (const StatTexts& s : stats) {
      garage::setText(at(s.range, v), prefs.getString(keys::statText(s.stat, v)));
      garage::setText(at(s.coins, v), std::to_string(prefs.getInt(keys::statCoins(s.stat, v))));
      garage::setFill(at(s.bar, v), prefs.getFloat(keys::statFillBar(s.stat, v)));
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
