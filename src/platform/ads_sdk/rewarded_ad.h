#pragma once
// A rewarded full-screen ad of the mobile ads SDK: a countdown, then the reward, then close.
// The earned-reward event comes only when the countdown ran out; closing earlier pays nothing.
// Its events come on the SDK's worker thread; none comes after destroy().
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/ad_error.h"
#include "platform/ads_sdk/ad_request.h"

namespace platform {

class SimulatedAdNetwork;

struct Reward {
  std::string type = "coins";
  double amount = 0;
};

class RewardedAd {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> opening;
    std::function<void(const Reward&)> userEarnedReward;
    std::function<void()> closed;
  };

  RewardedAd(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, Events events);
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;
  ~RewardedAd();

  void load(const AdRequest& request);
  bool isLoaded() const;
  // Shows a loaded ad; otherwise failedToShow follows.
  void show();
  void destroy();

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  struct Shared {
    Events events;
    std::atomic<bool> alive{true};
    std::atomic<bool> loaded{false};
    std::atomic<uint64_t> loadSerial{0};
  };
  void failToShow(int code, std::string message);

  std::shared_ptr<SimulatedAdNetwork> network_;
  std::shared_ptr<Shared> shared_;
  std::string adUnitId_;
};

}  // namespace platform
