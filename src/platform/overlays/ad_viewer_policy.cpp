/*
 * Switches the ad networks between their own viewer and manual by rewriting their settings, with
 * the replaced viewer kept in automatic_. A change applies at once, and while manual it is
 * repeated every frame, which catches an SDK installed later.
 */
#include "platform/overlays/ad_viewer_policy.h"

#include <memory>

#include "engine/core/world.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

AdViewerPolicy& AdViewerPolicy::install(engine::World& world) {
  if (auto* existing = world.system<AdViewerPolicy>()) return *existing;
  return static_cast<AdViewerPolicy&>(world.addSystem(std::make_unique<AdViewerPolicy>()));
}

void AdViewerPolicy::set(engine::World& world, AdViewer viewer) {
  viewer_ = viewer;
  if (viewer == AdViewer::Manual) {
    holdManual(world);
    return;
  }
  for (const AdNetworkKey& n : kAdNetworks) {
    SimulatedAdNetwork* network = adNetwork(world, n.id);
    if (network == nullptr) continue;
    SimulatedNetworkSettings s = network->settings();
    // Not on manual any more, so its settings were changed since; they stand.
    if (s.viewer != ViewerBehaviour::Manual) continue;
    const auto kept = automatic_.find(n.id);
    s.viewer = kept != automatic_.end() ? kept->second : ViewerBehaviour::Watch;
    network->setSettings(s);
  }
  // Forgotten once given back, so a later switch to Auto cannot restore a viewer from this round.
  automatic_.clear();
}

// A network that is not on manual is one installed (or reset by its settings) since: its own
// viewer is what Auto will give back.
void AdViewerPolicy::holdManual(engine::World& world) {
  for (const AdNetworkKey& n : kAdNetworks) {
    SimulatedAdNetwork* network = adNetwork(world, n.id);
    if (network == nullptr) continue;
    SimulatedNetworkSettings s = network->settings();
    // Without this skip, the next frame's call would overwrite the kept viewer with Manual.
    if (s.viewer == ViewerBehaviour::Manual) continue;
    automatic_[n.id] = s.viewer;
    s.viewer = ViewerBehaviour::Manual;
    network->setSettings(s);
  }
}

void AdViewerPolicy::beginFrame(engine::World& world) {
  if (viewer_ == AdViewer::Manual) holdManual(world);
}

}  // namespace platform
