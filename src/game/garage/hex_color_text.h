#pragma once
// Hex colour text, the saved form of a car's paint ("CarColor" + v): written as "#RRGGBB" (or
// "#RRGGBBAA" with alpha) in upper case; read back from an optional "#" and 3, 4, 6, 7 or 8 hex
// digits of either case. Seven digits use only the first three, as the short form does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/rgba.h"
#include "engine/ui/color.h"

namespace game {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
};

// The pattern both hex components accept.
inline constexpr std::string_view kHexRegex = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";

// Byte colour from a float colour by the engine's rounding (clamped, nearest).
Color32 toColor32(engine::Color c);
Color32 toColor32(engine::Rgba c);
engine::Color toColor(Color32 c);
engine::Rgba toRgba(Color32 c);

std::string colorToHex(Color32 color, bool displayAlpha);
// False, with color all zero, when hex does not match kHexRegex.
bool hexToColor(std::string_view hex, Color32& color);
// A saved paint value: "#" and 3, 4, 6 or 8 digits.
std::optional<Color32> parseHtmlColor(std::string_view text);

}  // namespace game
