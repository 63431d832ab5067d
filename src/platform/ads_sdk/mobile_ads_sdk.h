#pragma once
// The simulated mobile ads SDK (the AdMob side): initialisation with a completion callback,
// banner views, interstitials and rewarded ads. Callbacks come on its own worker thread, as a
// real SDK's may; the game brings them onto the frame loop. Its behaviour (delays, fill,
// failures, the viewer) comes from SimulatedNetworkSettings.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/banner_view.h"
#include "platform/ads_sdk/interstitial_ad.h"
#include "platform/ads_sdk/rewarded_ad.h"
#include "platform/ads_sdk/simulated_network_settings.h"

namespace platform {

class SimulatedAdNetwork;

class MobileAdsSdk {
 public:
  explicit MobileAdsSdk(const SimulatedNetworkSettings& settings = {});
  MobileAdsSdk(const MobileAdsSdk&) = delete;
  MobileAdsSdk& operator=(const MobileAdsSdk&) = delete;
  ~MobileAdsSdk();

  // One initialisation request; onComplete runs on the worker when it succeeds (a failed
  // attempt never reports, so the caller asks again).
  void initialize(std::function<void()> onComplete);
  bool isInitialized() const;

  std::unique_ptr<BannerView> createBanner(std::string adUnitId, BannerSize size, ScreenPosition position,
                                           BannerView::Events events);
  std::unique_ptr<InterstitialAd> createInterstitial(std::string adUnitId, InterstitialAd::Events events);
  std::unique_ptr<RewardedAd> createRewarded(std::string adUnitId, RewardedAd::Events events);

  // Time, settings, screen state, the overlay's buttons and request counts.
  SimulatedAdNetwork& network() { return *network_; }
  const SimulatedAdNetwork& network() const { return *network_; }

 private:
  struct InitState;
  std::shared_ptr<InitState> init_;
  std::shared_ptr<SimulatedAdNetwork> network_;
};

}  // namespace platform
