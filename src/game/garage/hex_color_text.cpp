/*
 * Converts between float colours, byte colours and hex text. Reading goes through one regular
 * expression first, so the digit helpers run only on checked characters, and the text's length
 * then picks the long or the short form. The saved-paint reader adds a stricter check in front of
 * the same path.
 */
#include "game/garage/hex_color_text.h"

#include <cstdio>
#include <regex>

namespace game {

namespace {

int digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
std::uint8_t pair(std::string_view s, std::size_t at) {
  return static_cast<std::uint8_t>(digit(s[at]) * 16 + digit(s[at + 1]));
}
// Uses one digit for both halves of the byte, d * 16 + d: "A" gives 10 * 17 = 170, which is 0xAA.
std::uint8_t doubled(std::string_view s, std::size_t at) { return static_cast<std::uint8_t>(digit(s[at]) * 17); }

const std::regex& hexPattern() {
  static const std::regex pattern{std::string(kHexRegex)};
  return pattern;
}

}  // namespace

Color32 toColor32(engine::Color c) { return {engine::toByte(c.r), engine::toByte(c.g), engine::toByte(c.b), engine::toByte(c.a)}; }
Color32 toColor32(engine::Rgba c) { return toColor32(engine::Color{c.r, c.g, c.b, c.a}); }
engine::Color toColor(Color32 c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
          static_cast<float>(c.a) / 255.0f};
}
engine::Rgba toRgba(Color32 c) {
  const engine::Color f = toColor(c);
  return {f.r, f.g, f.b, f.a};
}

std::string colorToHex(Color32 color, bool displayAlpha) {
  // Holds the longest result: "#", eight digits and the closing null.
  char out[10];
  if (displayAlpha) std::snprintf(out, sizeof out, "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
  else std::snprintf(out, sizeof out, "#%02X%02X%02X", color.r, color.g, color.b);
  return out;
}

bool hexToColor(std::string_view hex, Color32& color) {
  color = {};
  if (!std::regex_match(hex.begin(), hex.end(), hexPattern())) return false;
  const std::size_t s = hex.starts_with('#') ? 1 : 0;
  // "#FF8000" has size 7 and s = 1, "FF8000" size 6 and s = 0; both give 7.
  const std::size_t length = hex.size() + 1 - s;  // as if a "#" were present
  if (length == 9) color = {pair(hex, s), pair(hex, s + 2), pair(hex, s + 4), pair(hex, s + 6)};
  else if (length == 7) color = {pair(hex, s), pair(hex, s + 2), pair(hex, s + 4), 255};
  else color = {doubled(hex, s), doubled(hex, s + 1), doubled(hex, s + 2), length == 5 ? doubled(hex, s + 3) : std::uint8_t{255}};
  return true;
}

std::optional<Color32> parseHtmlColor(std::string_view text) {
  // Stricter than hexToColor, which also takes text without "#" and seven digits.
  if (!text.starts_with('#')) return std::nullopt;
  const std::size_t digits = text.size() - 1;
  if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return std::nullopt;
  Color32 c;
  if (!hexToColor(text, c)) return std::nullopt;
  return c;
}

}  // namespace game
