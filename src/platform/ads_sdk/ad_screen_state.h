#pragma once
// What a simulated ad network has on screen, as plain data for a drawing layer and the debug
// overlay: the full-screen ad ("Test Ad") with its countdown and buttons, and every banner view.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/screen_position.h"

namespace platform {

enum class FullScreenKind { Interstitial, Rewarded, Video };

struct FullScreenAdState {
  std::string network;   // "AdMob", "Tamsel"
  std::string adUnit;    // unit or placement id
  FullScreenKind kind = FullScreenKind::Interstitial;
  std::string title = "Test Ad";
  double elapsedSeconds = 0;
  double countdownSeconds = 0;  // left until the reward or the video's end; 0 when none
  bool closeAvailable = false;  // the close button is shown
  bool skipAvailable = false;   // the skip button is shown (second network's videos)
  bool rewardEarned = false;
};

struct BannerViewState {
  uint64_t id = 0;
  std::string network;
  std::string adUnit;
  BannerSize size = BannerSize::Standard;
  PixelSize pixels;
  ScreenPosition position = ScreenPosition::Top;
  bool loaded = false;
  bool visible = false;  // asked to show; drawn when loaded too
};

struct AdScreenState {
  std::optional<FullScreenAdState> fullScreen;
  std::vector<BannerViewState> banners;

  // The banners a drawing layer paints: loaded and asked to show.
  std::vector<BannerViewState> drawnBanners() const {
    std::vector<BannerViewState> out;
    for (const auto& b : banners)
      if (b.loaded && b.visible) out.push_back(b);
    return out;
  }
};

}  // namespace platform
