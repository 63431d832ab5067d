#pragma once
// The load step both full-screen ad kinds share: a new load supersedes any earlier one, and the
// result reaches the ad's events only while the ad is alive.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sdk/detail/ad_error_mapping.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform::detail {

// Shared holds events (loaded, failedToLoad), alive, loaded and loadSerial; it is kept by the
// network's callback, so an ad destroyed meanwhile is never touched.
template <class Shared>
void loadFullScreenAd(SimulatedAdNetwork& network, const std::string& adUnitId, const std::shared_ptr<Shared>& shared) {
  if (!shared->alive) return;
  const uint64_t serial = ++shared->loadSerial;
  shared->loaded = false;
  network.requestLoad(adUnitId, [shared, serial](std::optional<SimulatedAdNetwork::LoadError> error) {
    if (!shared->alive || shared->loadSerial != serial) return;
    shared->loaded = !error;
    if (error) {
      if (shared->events.failedToLoad) shared->events.failedToLoad(toAdError(*error));
    } else if (shared->events.loaded) {
      shared->events.loaded();
    }
  });
}

}  // namespace platform::detail
