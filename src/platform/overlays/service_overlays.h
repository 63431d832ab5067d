#pragma once
// The simulated platform services made visible and tappable in the windowed game: both ad
// networks' banners and full-screen ads, the games service's sign-in sheet and screens, the
// review sheet and the native dialog, painted above every canvas (OverlayLayers) and taking the
// touches that land on them before the UI does. A modal overlay takes every touch; a banner
// only its own rectangle, so the driving controls beside it stay usable.
//
//   platform::installServiceOverlays(world);   // the app, in windowed runs
//
// It also sets the ad viewer to manual (AdViewerPolicy): in a window the player closes the ads.
// Headless runs leave it out and keep the simulated viewer; tests may install it there too and
// tap with the harness's fingers, since every tap is answered from the services' state.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/rect.h"
#include "engine/ui_draw/callback_list.h"
#include "platform/overlays/overlay_stack.h"

namespace platform {

// Paint order of the overlays (higher on top; input goes top first).
struct OverlayOrder {
  static constexpr int kAdMob = 100;
  static constexpr int kTamsel = 110;
  static constexpr int kGamesService = 200;
  static constexpr int kReview = 300;
  static constexpr int kDialog = 400;
};

class ServiceOverlays final : public engine::System {
 public:
  explicit ServiceOverlays(engine::World& world);

  // Where a button of an overlay ("AdMob", "Tamsel", "GamesService", "Review", "Dialog") is on
  // the UI screen now, or nothing when not shown: e.g. buttonRect("AdMob", "Close").
  std::optional<engine::Rect> buttonRect(std::string_view overlay, std::string_view button) const;

  void beginFrame(engine::World& world) override;

 private:
  engine::World& world_;
  std::shared_ptr<OverlayStack> stack_;  // the UI's interceptor holds it weakly
  std::vector<engine::Registration> layers_;
};

// Idempotent; returns the world's overlays.
ServiceOverlays& installServiceOverlays(engine::World& world);

}  // namespace platform
