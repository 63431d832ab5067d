/*
 * Starts up one simulated network, named "AdMob", and makes the ad objects that run on it. The ads
 * share ownership of the network, so they can outlive this object. The create methods do not check
 * isInitialized(); waiting for it is up to the caller.
 */
#include "platform/ads_sdk/mobile_ads_sdk.h"

#include <atomic>

#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

// Shared with the completion callback, which may run on the worker after the SDK object is gone;
// atomic because another thread can read it meanwhile.
struct MobileAdsSdk::InitState {
  std::atomic<bool> initialized{false};
};

MobileAdsSdk::MobileAdsSdk(const SimulatedNetworkSettings& settings)
    : init_(std::make_shared<InitState>()), network_(std::make_shared<SimulatedAdNetwork>("AdMob", settings)) {}

MobileAdsSdk::~MobileAdsSdk() = default;

void MobileAdsSdk::initialize(std::function<void()> onComplete) {
  network_->requestInitialization([init = init_, onComplete = std::move(onComplete)](bool succeeded) {
    if (!succeeded) return;
    // Set before onComplete runs, so that callback already sees isInitialized() return true.
    init->initialized = true;
    if (onComplete) onComplete();
  });
}

bool MobileAdsSdk::isInitialized() const { return init_->initialized; }

std::unique_ptr<BannerView> MobileAdsSdk::createBanner(std::string adUnitId, BannerSize size, ScreenPosition position,
                                                       BannerView::Events events) {
  return std::make_unique<BannerView>(network_, std::move(adUnitId), size, position, std::move(events));
}

std::unique_ptr<InterstitialAd> MobileAdsSdk::createInterstitial(std::string adUnitId, InterstitialAd::Events events) {
  return std::make_unique<InterstitialAd>(network_, std::move(adUnitId), std::move(events));
}

std::unique_ptr<RewardedAd> MobileAdsSdk::createRewarded(std::string adUnitId, RewardedAd::Events events) {
  return std::make_unique<RewardedAd>(network_, std::move(adUnitId), std::move(events));
}

}  // namespace platform
