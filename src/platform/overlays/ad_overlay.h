#pragma once
// One simulated ad network on screen: its banners where the game placed them, and its
// full-screen "Test Ad", which covers the game and takes every touch until it closes. Taps:
// "Close" and "Skip" press the ad's buttons; a banner ("Banner<id>") is clicked like a real one.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "platform/ads_sdk/screen_position.h"
#include "platform/overlays/ad_networks.h"
#include "platform/overlays/service_overlay.h"

namespace platform {

struct BannerViewState;

// Where a banner is drawn on a screen of `screen` pixels (origin bottom-left), shown or not.
engine::Rect bannerScreenRect(const BannerViewState& banner, engine::Vec2 screen);
engine::Rect bannerScreenRect(ScreenPosition position, BannerSize size, engine::Vec2 screen);

class AdOverlay final : public ServiceOverlay {
 public:
  // The world owns the overlays (through their system), so it outlives this one.
  AdOverlay(engine::World& world, AdNetworkId network) : world_(world), network_(network) {}

  OverlayFrame paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const override;
  void press(const std::string& button) override;

 private:
  engine::World& world_;
  AdNetworkId network_;
};

}  // namespace platform
