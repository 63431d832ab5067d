#pragma once
// A full-screen interstitial of the mobile ads SDK. Loaded once it has loaded and can be shown;
// showing uses it up. Its events come on the SDK's worker thread; none comes after destroy().
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/ad_error.h"
#include "platform/ads_sdk/ad_request.h"

namespace platform {

class SimulatedAdNetwork;

class InterstitialAd {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
  };

  InterstitialAd(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, Events events);
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;
  ~InterstitialAd();

  void load(const AdRequest& request);
  bool isLoaded() const;
  // Shows a loaded ad; does nothing when it is not loaded or another full-screen ad is up.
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

  std::shared_ptr<SimulatedAdNetwork> network_;
  std::shared_ptr<Shared> shared_;
  std::string adUnitId_;
};

}  // namespace platform
