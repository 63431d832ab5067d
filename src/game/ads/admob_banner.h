#pragma once
// One AdMob banner slot with two independent views: the main one (first simple banner,
// rectangle) and the second one (second simple banner, always standard size). A view is
// requested anew at most once per 60 s of game time, and only when asked to show.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "platform/ads_sdk/banner_view.h"
#include "platform/ads_sdk/screen_position.h"

namespace Ostrel {

class AdmobHandler;

enum class BannerType : int { SimpleBanner = 0, BannerRect = 1 };

class AdmobBanner : public std::enable_shared_from_this<AdmobBanner> {
 public:
  std::unique_ptr<platform::BannerView> bannerView;
  std::unique_ptr<platform::BannerView> bannerView02;
  const std::string bannerAdID;
  const std::string bannerName;
  bool isBannerLoaded = false;
  bool isBannerShowing = false;
  bool isBannerLoaded02 = false;
  bool isBannerShowing02 = false;
  int bannerPosition = 0;  // position code 1..6; anything else keeps the previous position
  BannerType bannerType = BannerType::SimpleBanner;
  platform::ScreenPosition adpos = platform::ScreenPosition::Top;
  platform::ScreenPosition adpos02 = platform::ScreenPosition::Top;
  float lastTimeNewBannerRequested = 0;
  float maxTimeRequestingNewBanner = 60;
  float lastTimeNewBannerRequested02 = 0;
  float maxTimeRequestingNewBanner02 = 60;

  // owner: the handler whose world, SDK and frame loop the slot uses.
  AdmobBanner(std::string adId, std::string name, int bannerPos, BannerType type, engine::Handle<AdmobHandler> owner);

  void ShowBanner();
  void HideBanner();
  void ShowBanner02();
  void HideBanner02();
  // Clears all four flags and destroys the main view, if there is one.
  void DestroyBannerAdObject();

 private:
  void RequestNewBanner();
  void RequestNewBanner02();
  std::unique_ptr<platform::BannerView> createView(bool second, platform::ScreenPosition position,
                                                   platform::BannerSize size);
  void onLoaded(bool second, uint64_t serial);
  void onFailedToLoad(bool second, uint64_t serial, const platform::AdError& error);
  void onOpening(bool second, uint64_t serial);
  void onClosed(bool second, uint64_t serial);
  bool current(bool second, uint64_t serial) const { return serial == (second ? serial02_ : serial_); }
  float gameTime() const;

  engine::Handle<AdmobHandler> owner_;
  uint64_t serial_ = 0;    // the main view's request; events of older views are stale
  uint64_t serial02_ = 0;
};

}  // namespace Ostrel
