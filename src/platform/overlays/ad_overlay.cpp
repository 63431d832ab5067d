/*
 * Draws one network's current state and sends taps back to it, keeping no copy of that state. The
 * paint step asks the network for its screen, converts each ad into the look the drawing code
 * takes, and names the tap areas. A press gets such a name back and turns it into a call on the
 * network. Both look the network up afresh and do nothing when there is none.
 */
#include "platform/overlays/ad_overlay.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_drawing.h"

namespace platform {
namespace {

constexpr std::string_view kBannerPrefix = "Banner";

BannerAnchor anchorOf(ScreenPosition position) {
  struct Pair {
    ScreenPosition position;
    BannerAnchor anchor;
  };
  static constexpr Pair kPairs[] = {{ScreenPosition::Top, BannerAnchor::Top},
                                    {ScreenPosition::Bottom, BannerAnchor::Bottom},
                                    {ScreenPosition::TopLeft, BannerAnchor::TopLeft},
                                    {ScreenPosition::TopRight, BannerAnchor::TopRight},
                                    {ScreenPosition::BottomLeft, BannerAnchor::BottomLeft},
                                    {ScreenPosition::BottomRight, BannerAnchor::BottomRight}};
  for (const Pair& p : kPairs)
    if (p.position == position) return p.anchor;
  return BannerAnchor::Bottom;
}

std::string detailOf(const std::string& network, const std::string& adUnit) {
  return adUnit.empty() ? network : network + " \u00b7 " + adUnit;
}

BannerLook bannerLook(const BannerViewState& b) {
  BannerLook look;
  look.detail = detailOf(b.network, b.adUnit);
  // These numbers are used as dp: bannerRect multiplies them by the overlay unit.
  look.sizeDp = {static_cast<float>(b.pixels.width), static_cast<float>(b.pixels.height)};
  look.anchor = anchorOf(b.position);
  return look;
}

FullScreenAdLook fullScreenLook(const FullScreenAdState& f) {
  FullScreenAdLook look;
  look.title = f.title;
  look.detail = detailOf(f.network, f.adUnit);
  // Everything but an interstitial counts as video, so a rewarded ad sets both this flag and the
  // next.
  look.video = f.kind != FullScreenKind::Interstitial;
  look.rewarded = f.kind == FullScreenKind::Rewarded;
  look.countdownSeconds = f.countdownSeconds;
  look.rewardEarned = f.rewardEarned;
  look.closeButton = f.closeAvailable;
  look.skipButton = f.skipAvailable;
  return look;
}

// The digits must fill the rest of the name: "Banner12" gives 12, while "Banner", "Banner12x" and
// a number too large for 64 bits fail. After a failure id may still have been written ("Banner12x"
// leaves 12), so use it only when this returns true.
bool parseBannerId(std::string_view button, std::uint64_t& id) {
  if (!button.starts_with(kBannerPrefix)) return false;
  const std::string_view digits = button.substr(kBannerPrefix.size());
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

engine::Rect bannerScreenRect(const BannerViewState& banner, engine::Vec2 screen) {
  const BannerLook look = bannerLook(banner);
  return bannerRect(screen, look.sizeDp, look.anchor);
}

engine::Rect bannerScreenRect(ScreenPosition position, BannerSize size, engine::Vec2 screen) {
  const PixelSize dp = pixelSize(size);
  return bannerRect(screen, {static_cast<float>(dp.width), static_cast<float>(dp.height)}, anchorOf(position));
}

OverlayFrame AdOverlay::paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const {
  OverlayFrame frame;
  const SimulatedAdNetwork* network = adNetwork(world_, network_);
  if (network == nullptr) return frame;
  const AdScreenState state = network->screen();
  // The full-screen ad hides the banners under it; they can be neither seen nor tapped.
  if (state.fullScreen) {
    frame.hits = paintFullScreenAd(out, screen, fullScreenLook(*state.fullScreen));
    frame.modal = true;
    return frame;
  }
  // paintBanner draws and returns the rectangle it used, so each tap area matches its picture. The
  // id in the name is what press needs to find the banner again.
  for (const BannerViewState& b : state.drawnBanners())
    frame.hits.buttons.push_back(
        {std::string(kBannerPrefix) + std::to_string(b.id), paintBanner(out, screen, bannerLook(b))});
  return frame;
}

void AdOverlay::press(const std::string& button) {
  SimulatedAdNetwork* network = adNetwork(world_, network_);
  if (network == nullptr) return;
  struct Action {
    std::string_view button;
    bool (SimulatedAdNetwork::*press)();
  };
  static constexpr Action kActions[] = {{"Close", &SimulatedAdNetwork::pressClose},
                                        {"Skip", &SimulatedAdNetwork::pressSkip}};
  // The fixed names are tried first; any other name must parse as a banner id or the press is
  // ignored.
  for (const Action& a : kActions)
    if (a.button == button) {
      (network->*a.press)();
      return;
    }
  if (std::uint64_t id = 0; parseBannerId(button, id)) network->clickBanner(id);
}

}  // namespace platform
