#pragma once
// Stock drawings of simulated ads, in the look of an ad network's test creatives: banners at
// the screen's edges and corners, and the full-screen "Test Ad" with its countdown, close and
// skip buttons. Paint commands only; the ad SDK's state says what to draw.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/overlay_hits.h"

namespace platform {

enum class BannerAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct BannerLook {
  std::string label = "Test Ad";
  std::string detail;        // e.g. the network and ad unit
  engine::Vec2 sizeDp{320, 50};      // density-independent units (see overlayUnit)
  BannerAnchor anchor = BannerAnchor::Bottom;
};

struct FullScreenAdLook {
  std::string title = "Test Ad";
  std::string detail;              // e.g. "AdMob · ca-app-pub-..."
  bool video = false;              // a video or rewarded creative rather than a picture
  bool rewarded = false;
  double countdownSeconds = 0;     // shown while above 0 ("Reward in 5 s", or the video's time)
  bool rewardEarned = false;
  bool closeButton = false;        // "Close", upper right
  bool skipButton = false;         // "Skip", lower right
};

// Where a banner of that size sits on a screen of `screen` pixels (origin bottom-left).
engine::Rect bannerRect(engine::Vec2 screen, engine::Vec2 sizeDp, BannerAnchor anchor);
// Both return where they drew; the full-screen ad's hits are "Close" and "Skip" when shown.
engine::Rect paintBanner(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const BannerLook& banner);
engine::OverlayHits paintFullScreenAd(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const FullScreenAdLook& ad);

}  // namespace platform
