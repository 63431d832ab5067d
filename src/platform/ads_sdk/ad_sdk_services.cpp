/*
 * Puts the two simulated ad SDKs on a World and moves their time on by the frame's unscaled delta.
 */
#include "platform/ads_sdk/ad_sdk_services.h"

#include "engine/core/world.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

void installSimulatedAdSdks(engine::World& world, const SimulatedAdNetworksSettings& settings) {
  world.setService(std::make_shared<MobileAdsSdk>(settings.admob));
  world.setService(std::make_shared<TamselSdk>(settings.tamsel));
  // Added once even if the SDKs are installed again: two clocks would count a 0.02 s frame as 0.04
  // s.
  if (world.system<AdSdkClock>() == nullptr) world.addSystem(std::make_unique<AdSdkClock>());
}

bool adSdksInstalled(const engine::World& world) { return mobileAdsSdk(world) != nullptr && tamselSdk(world) != nullptr; }

MobileAdsSdk* mobileAdsSdk(const engine::World& world) { return world.service<MobileAdsSdk>(); }

TamselSdk* tamselSdk(const engine::World& world) { return world.service<TamselSdk>(); }

void AdSdkClock::beginFrame(engine::World& world) {
  const double real = world.time().unscaledDeltaTime;
  // Looked up anew in each frame, so the clock follows a replaced SDK and skips an absent one.
  if (MobileAdsSdk* admob = mobileAdsSdk(world)) admob->network().advance(real);
  if (TamselSdk* tamsel = tamselSdk(world)) tamsel->network().advance(real);
}

}  // namespace platform
