/*
 * Finds a network through its own SDK in the world, afresh on each call, and passes a missing SDK
 * on as null.
 */
#include "platform/overlays/ad_networks.h"

#include "platform/ads_sdk/ad_sdk_services.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

SimulatedAdNetwork* adNetwork(const engine::World& world, AdNetworkId id) {
  if (id == AdNetworkId::AdMob) {
    MobileAdsSdk* sdk = mobileAdsSdk(world);
    return sdk ? &sdk->network() : nullptr;
  }
  TamselSdk* sdk = tamselSdk(world);
  return sdk ? &sdk->network() : nullptr;
}

}  // namespace platform
