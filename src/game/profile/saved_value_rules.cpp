#include "game/profile/saved_value_rules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace game::profile {
namespace {

// Settings the game reads as numbers within a range; any other stored value is bad.
struct SettingRange {
  std::string_view key;
  double low;
  double high;
};
constexpr std::array<SettingRange, 3> kSettingRanges{{
    {kMusic, 0, 1},
    {kSound, 0, 1},
    {kQuality, 0, 2},
}};

bool usable(std::string_view key, const engine::PrefValue& value) {
  // The game never saves a NaN or an infinity: such a value came from outside.
  if (const auto* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) return false;
  for (const SettingRange& range : kSettingRanges) {
    if (range.key != key) continue;
    if (std::holds_alternative<std::string>(value)) return false;
    const double number = std::holds_alternative<float>(value) ? std::get<float>(value) : std::get<std::int32_t>(value);
    return number >= range.low && number <= range.high;
  }
  return true;
}

}  // namespace

engine::PrefRules savedValueRules() { return engine::PrefRules{&firstRunValue, &usable}; }

}  // namespace game::profile
