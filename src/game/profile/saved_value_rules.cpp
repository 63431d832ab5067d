#include "game/profile/saved_value_rules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace game::profile {
namespace {

// Keys the game reads as numbers within a range: settings, and every saved index and count (an
// index out of range picks no level or car; one near the int limit overflows the "+ 1" of a
// label). Any other stored value of these keys is bad.
struct NumberRange {
  double low;
  double high;
};

const std::unordered_map<std::string, NumberRange>& numberRanges() {
  static const std::unordered_map<std::string, NumberRange> ranges = [] {
    constexpr double kLastLevelIndex = kLevelCount - 1;
    constexpr double kLastVehicleIndex = kVehicleCount - 1;
    constexpr double kStatSteps = 4;
    std::unordered_map<std::string, NumberRange> r{
        {std::string(kMusic), {0, 1}},
        {std::string(kSound), {0, 1}},
        {std::string(kQuality), {0, 2}},
        {std::string(kQualityChosen), {0, 1}},
        {std::string(kTutStates), {0, kTutorialOverStep}},
        {std::string(kVehical), {0, kLastVehicleIndex}},
        {std::string(kMainMenuVehical), {0, kLastVehicleIndex}},
    };
    for (const LevelFamily family : {LevelFamily::Racing, LevelFamily::Stunt}) {
      const LevelFamilyKeys& keys = levelFamilyKeys(family);
      r.emplace(std::string(keys.selectedLevel), NumberRange{0, kLastLevelIndex});
      r.emplace(std::string(keys.unlock), NumberRange{0, kLastLevelIndex});
      for (int level = 0; level < kLevelCount; ++level) r.emplace(bestStars(family, level), NumberRange{1, 3});
    }
    for (int v = 0; v < kVehicleCount; ++v)
      for (const Stat stat : kStats) {
        r.emplace(statCount(stat, v), NumberRange{0, kStatSteps});
        r.emplace(statLevel(stat, v), NumberRange{0, kStatSteps});
      }
    return r;
  }();
  return ranges;
}

bool usable(std::string_view key, const engine::PrefValue& value) {
  // The game never saves a NaN or an infinity: such a value came from outside.
  if (const auto* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) return false;
  const auto& ranges = numberRanges();
  const auto it = ranges.find(std::string(key));
  if (it == ranges.end()) return true;
  if (std::holds_alternative<std::string>(value)) return false;
  const double number = std::holds_alternative<float>(value) ? std::get<float>(value) : std::get<std::int32_t>(value);
  return number >= it->second.low && number <= it->second.high;
}

}  // namespace

engine::PrefRules savedValueRules() { return engine::PrefRules{&firstRunValue, &usable, {}}; }

}  // namespace game::profile
