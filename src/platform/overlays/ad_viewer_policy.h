#pragma once
// Who closes the simulated full-screen ads. Auto: the simulated viewer, as each network's
// settings say (headless runs, so the game moves on by itself). Manual: nobody but the player,
// through the overlay's Close and Skip buttons (the windowed game). Manual holds for SDKs
// installed later too; Auto gives each network back the viewer its settings had (a network whose
// settings themselves said manual then watches to the end). An ad already on screen keeps the
// viewer it was shown with.
//
//   platform::AdViewerPolicy::install(world).set(world, platform::AdViewer::Manual);
#include <map>

#include "engine/core/system.h"
#include "platform/ads_sdk/simulated_network_settings.h"
#include "platform/overlays/ad_networks.h"

namespace platform {

enum class AdViewer { Auto, Manual };

class AdViewerPolicy final : public engine::System {
 public:
  // The world's policy, added (as Auto, changing nothing) if it has none yet.
  static AdViewerPolicy& install(engine::World& world);

  void set(engine::World& world, AdViewer viewer);
  AdViewer viewer() const { return viewer_; }

  void beginFrame(engine::World& world) override;

 private:
  void holdManual(engine::World& world);

  AdViewer viewer_ = AdViewer::Auto;
  std::map<AdNetworkId, ViewerBehaviour> automatic_;  // each network's own viewer, kept while manual
};

}  // namespace platform
