#pragma once
// Totals the player earns ("earn", "Score", "TotalStars", counters) stop at the largest int
// instead of wrapping to a negative number.
#include <cstdint>
#include <string_view>

#include "engine/prefs/pref_store.h"

namespace game::profile {

// a + b, held within the int32 range.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);

// Adds amount to the saved int under key, saturating.
void addToSaved(engine::PrefStore& prefs, std::string_view key, std::int32_t amount);

}  // namespace game::profile
