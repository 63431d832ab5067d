/*
 * Adds in 64 bits, where two int32 values cannot overflow, then clamps: a saved 2147483000 plus
 * 5000 is stored as 2147483647.
 */
#include "game/profile/saturating_add.h"

#include <algorithm>
#include <limits>

namespace game::profile {

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void addToSaved(engine::PrefStore& prefs, std::string_view key, std::int32_t amount) {
  prefs.setInt(key, saturatingAdd(prefs.getInt(key), amount));
}

}  // namespace game::profile
