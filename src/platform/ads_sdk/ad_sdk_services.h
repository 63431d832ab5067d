#pragma once
// The simulated ad SDKs as services of a World, and the frame-loop system that moves their
// simulated time on with real time (unscaled: an ad keeps playing while the game is paused).
// Their callbacks are delivered on their worker threads before the frame drains its
// main-thread queue, so anything they post runs in the same frame.
#include <memory>

#include "engine/core/system.h"
#include "platform/ads_sdk/mobile_ads_sdk.h"
#include "platform/ads_sdk/simulated_network_settings.h"
#include "platform/ads_sdk/tamsel_sdk.h"

namespace engine {
class World;
}

namespace platform {

// Registers both SDKs on the world (replacing earlier ones) and the system that drives them.
void installSimulatedAdSdks(engine::World& world, const SimulatedAdNetworksSettings& settings);
bool adSdksInstalled(const engine::World& world);

// Null when not installed: the ad handlers then report no ad and show nothing.
MobileAdsSdk* mobileAdsSdk(const engine::World& world);
TamselSdk* tamselSdk(const engine::World& world);

class AdSdkClock final : public engine::System {
 public:
  void beginFrame(engine::World& world) override;
};

}  // namespace platform
