// The ads settings loader on any text: no crash, every problem names the file, and accepted
// banner positions are positions the networks know.
#include "fuzz_check.h"
#include "scenes/data/social_and_ads_setting_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseSocialAndAdsSetting(fuzz::asText(data, size), "social_and_ads_setting.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "social_and_ads_setting.json");
    return 0;
  }
  constexpr int kLast = static_cast<int>(Ostrel::BannersPosition::TopRight);
  for (const auto position : {r->bannerSimplePosition, r->bannerSimplePosition02, r->bannerRectPosition})
    fuzz::check(static_cast<int>(position) >= 0 && static_cast<int>(position) <= kLast, "a banner position out of range");
  fuzz::check(r->adFailedCounterLimit >= 0, "a negative failure limit");
  return 0;
}
