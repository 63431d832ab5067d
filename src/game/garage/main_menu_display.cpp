// MainMenuController: what the main scene shows of the profile: the six counters, the stored
// range texts and prices of every stat, and the garage's property bars.
#include <string>

#include "engine/core/world.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/garage/stat_fields.h"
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
  // The upgrade panel's own bars too, when its Upgrader has registered.
  const Upgrader* upgrader = Upgrader::instance.get();
  for (size_t i = 0; i < speedText.size(); ++i) {
    const int v = static_cast<int>(i);
    for (const garage::StatFields& s : garage::statFields()) {
      const float fill = prefs.getFloat(keys::statFillBar(s.stat, v));
      garage::setText(at(this->*s.rangeText, v), prefs.getString(keys::statText(s.stat, v)));
      garage::setText(at(this->*s.coinsText, v), std::to_string(prefs.getInt(keys::statCoins(s.stat, v))));
      if (upgrader != nullptr) garage::setFill(at(upgrader->*s.fillBar, v), fill);
      garage::setFill(at(this->*s.property, v), fill);
    }
  }
}

void MainMenuController::TotalCoinsTextUpdate() {
  showCounters();
  const engine::PrefStore& prefs = platform::prefs(*this);
  for (const garage::StatFields& s : garage::statFields())
    garage::setFill(at(this->*s.property, count), prefs.getFloat(keys::statFillBar(s.stat, count)));
}

}  // namespace game
