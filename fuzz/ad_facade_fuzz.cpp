// The ad facade's data loader on any text: no crash, every problem names the file, and an
// accepted file has the two sequences of each kind the game asks for, of known networks only.
#include "fuzz_check.h"
#include "scenes/data/ad_facade_data.h"

namespace {

void checkSequences(const std::vector<Ostrel::AdNetworkSequence>& list) {
  fuzz::check(list.size() >= scenes::data::kMinimumSequences, "fewer sequences than the game asks for");
  for (const auto& sequence : list)
    for (const Ostrel::ADNetWork network : sequence.adNetworks)
      fuzz::check(static_cast<int>(network) >= 0 && static_cast<int>(network) <= static_cast<int>(Ostrel::ADNetWork::ADMOB),
                  "an unknown ad network");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseAdFacadeData(fuzz::asText(data, size), "ad_facade.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "ad_facade.json");
    return 0;
  }
  checkSequences(r->interstitialAdSequences);
  checkSequences(r->rewardedAdSequences);
  return 0;
}
