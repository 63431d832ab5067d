// The promotion icons' loader on any text: no crash, every problem names the file, and an
// accepted file names two different icons with addresses.
#include "fuzz_check.h"
#include "scenes/data/promotion_icons_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::readPromotionIcons(fuzz::asText(data, size), "promotion_icons.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "promotion_icons.json");
    return 0;
  }
  const auto& icons = r->icons;
  fuzz::check(!icons[0].name.empty() && !icons[1].name.empty() && icons[0].name != icons[1].name,
              "the icons are not two different names");
  for (const auto& icon : icons)
    fuzz::check(icon.address.find("://") != std::string::npos, "an icon without an address", icon.address);
  return 0;
}
