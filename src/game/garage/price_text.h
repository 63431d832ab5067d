#pragma once
// Car prices are kept as decimal text (shown as is, read as a number at purchase).
#include <optional>
#include <string_view>

namespace game {

// The price, or nullopt for text that is not a whole number of coins 0..2^31-1 (no sign, no
// spaces): such a car cannot be bought.
std::optional<int> parsePriceText(std::string_view text);

}  // namespace game
