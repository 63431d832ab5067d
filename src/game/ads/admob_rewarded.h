#pragma once
// The AdMob rewarded slot: keeps one rewarded ad loading or loaded, retries failed loads and
// failed shows after a wait (see admob_retry_rule.h), pays out through the facade when the
// viewer has earned the reward, and loads the next one when an ad closes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "platform/ads_sdk/rewarded_ad.h"

namespace Ostrel {

class AdmobHandler;

class AdmobRewarded : public std::enable_shared_from_this<AdmobRewarded> {
 public:
  std::unique_ptr<platform::RewardedAd> rewardedAd;
  const std::string rewardedAdID;
  const std::string rewardedName;
  int rewardedAdCounter = 0;  // consecutive failures to load or to show

  AdmobRewarded(std::string adId, std::string name, engine::Handle<AdmobHandler> owner);

  // True only when a loaded ad has been asked to show.
  bool ShowAd();
  // Replaces the ad object with a new one and loads it (the old one is destroyed, so none of
  // its late events can touch the slot).
  void RequestNewAd();
  void DestroyRewardedAdObject();

  bool showing() const { return showing_; }
  int pendingRetries() const { return *pendingRetries_; }

 private:
  void retryLater();  // the retry rule, on this slot's counter
  void onLoaded(uint64_t serial);
  void onFailedToLoad(uint64_t serial, const platform::AdError& error);
  void onFailedToShow(uint64_t serial, const platform::AdError& error);
  void onOpening(uint64_t serial);
  void onUserEarnedReward(uint64_t serial, const platform::Reward& reward);
  void onClosed(uint64_t serial);

  engine::Handle<AdmobHandler> owner_;
  uint64_t serial_ = 0;
  bool showing_ = false;
  std::shared_ptr<int> pendingRetries_ = std::make_shared<int>(0);
};

}  // namespace Ostrel
