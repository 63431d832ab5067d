#pragma once
// A banner view of the mobile ads SDK at one of six screen positions, standard or medium
// rectangle. Its events come on the SDK's worker thread; none comes after destroy().
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/ad_error.h"
#include "platform/ads_sdk/ad_request.h"
#include "platform/ads_sdk/screen_position.h"

namespace platform {

class SimulatedAdNetwork;

class BannerView {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
  };

  BannerView(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, BannerSize size,
             ScreenPosition position, Events events);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView();

  void load(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  uint64_t id() const { return id_; }
  const std::string& adUnitId() const { return adUnitId_; }
  BannerSize size() const { return size_; }
  ScreenPosition position() const { return position_; }

 private:
  struct Shared {
    Events events;
    std::atomic<bool> alive{true};
    std::atomic<uint64_t> loadSerial{0};  // a newer load makes an older one's result moot
  };

  std::shared_ptr<SimulatedAdNetwork> network_;
  std::shared_ptr<Shared> shared_;
  std::string adUnitId_;
  BannerSize size_;
  ScreenPosition position_;
  uint64_t id_ = 0;
};

}  // namespace platform
