// The simulated ad networks' settings loader on any text: no crash, every problem names the
// file, and accepted chances and times lie within their ranges.
#include <cmath>

#include "fuzz_check.h"
#include "scenes/data/simulated_networks_loader.h"

namespace {

void checkNetwork(const platform::SimulatedNetworkSettings& s) {
  for (const double chance : {s.fillRate, s.showFailRate})
    fuzz::check(chance >= 0 && chance <= 1, "a chance outside 0..1");
  for (const double seconds : {s.initDelaySeconds, s.loadLatencySeconds, s.throttleSeconds, s.closeButtonSeconds,
                               s.videoSeconds, s.skipAfterSeconds, s.viewerReactionSeconds})
    fuzz::check(std::isfinite(seconds) && seconds >= 0, "a time that is negative or not finite");
  fuzz::check(s.initFailures >= 0 && s.failFirstLoads >= 0 && s.throttleAfterFailures >= 0, "a negative count");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseSimulatedNetworks(fuzz::asText(data, size), "simulated_networks.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "simulated_networks.json");
    return 0;
  }
  checkNetwork(r->admob);
  checkNetwork(r->tamsel);
  return 0;
}
