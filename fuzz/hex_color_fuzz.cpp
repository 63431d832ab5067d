// The paint colour texts: any text either parses or is refused, and what parses prints back to
// a text that parses to the same colour; any colour survives being written and read again.
#include <regex>
#include <string>

#include "fuzz_check.h"
#include "game/garage/hex_color_text.h"

namespace {

void checkRoundTrip(game::Color32 c) {
  game::Color32 back;
  const std::string withAlpha = game::colorToHex(c, true);
  fuzz::check(withAlpha.size() == 9 && game::hexToColor(withAlpha, back) && back == c,
              "#RRGGBBAA does not read back as the same colour", withAlpha);
  fuzz::check(game::parseHtmlColor(withAlpha) == c, "a saved #RRGGBBAA paint does not read back", withAlpha);
  const std::string opaque = game::colorToHex(c, false);
  game::Color32 solid = c;
  solid.a = 255;
  fuzz::check(opaque.size() == 7 && game::hexToColor(opaque, back) && back == solid,
              "#RRGGBB does not read back as the same opaque colour", opaque);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  game::Color32 parsed{1, 2, 3, 4};
  const bool read = game::hexToColor(text, parsed);
  static const std::regex pattern{std::string(game::kHexRegex)};
  fuzz::check(read == std::regex_match(text.begin(), text.end(), pattern), "hexToColor disagrees with kHexRegex", text);
  if (read) {
    checkRoundTrip(parsed);
  } else {
    fuzz::check(parsed == game::Color32{}, "a refused text leaves a colour behind", text);
  }
  if (const auto html = game::parseHtmlColor(text)) {
    fuzz::check(read && *html == parsed, "parseHtmlColor accepts what hexToColor reads differently", text);
    checkRoundTrip(*html);
  }
  // The first bytes as a colour of their own.
  if (size >= 4) checkRoundTrip({data[0], data[1], data[2], data[3]});
  return 0;
}
