/*
 * Turns price text into coins, accepting it only when the whole text is one number.
 */
#include "game/garage/price_text.h"

#include <charconv>
#include <system_error>

namespace game {

std::optional<int> parsePriceText(std::string_view text) {
  if (text.empty() || text.front() == '-') return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "12a" stops at the a and is refused; a too large number sets ec.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace game
