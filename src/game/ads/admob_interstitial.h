#pragma once
// The AdMob interstitial slot: keeps one interstitial loading or loaded, retries failed loads
// after a wait (see admob_retry_rule.h) and loads the next one when an ad closes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "platform/ads_sdk/interstitial_ad.h"

namespace Ostrel {

class AdmobHandler;

class AdmobInterstitial : public std::enable_shared_from_this<AdmobInterstitial> {
 public:
  std::unique_ptr<platform::InterstitialAd> interstitialAd;
  const std::string interstitialAdID;
  const std::string interstitialName;
  int interstitialAdCounter = 0;  // consecutive failed loads

  AdmobInterstitial(std::string adId, std::string name, engine::Handle<AdmobHandler> owner);

  // True only when a loaded ad has been asked to show.
  bool ShowAd();
  void RequestNewAd();
  void DestroyInterstitialAdObject();

  bool showing() const { return showing_; }
  int pendingRetries() const { return *pendingRetries_; }

 private:
  void retryLater();  // the retry rule, on this slot's counter
  void onLoaded(uint64_t serial);
  void onFailedToLoad(uint64_t serial, const platform::AdError& error);
  void onOpening(uint64_t serial);
  void onClosed(uint64_t serial);

  engine::Handle<AdmobHandler> owner_;
  uint64_t serial_ = 0;  // the current ad object; events of older ones are stale
  bool showing_ = false;
  std::shared_ptr<int> pendingRetries_ = std::make_shared<int>(0);
};

}  // namespace Ostrel
