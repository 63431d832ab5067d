#pragma once
// The behaviour both simulated SDKs share: a worker thread on simulated time, initialisation
// attempts, loads that fill or fail (with an SDK-side throttle after repeated failures), the
// full-screen "Test Ad" with its countdown and buttons, and the banner views on screen. The SDK
// classes put their own API and error codes on top.
//
// Thread-safe. Every callback handed in runs on the worker thread, during advance().
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/random.h"
#include "platform/ads_sdk/ad_screen_state.h"
#include "platform/ads_sdk/sdk_worker.h"
#include "platform/ads_sdk/simulated_network_settings.h"

namespace platform {

class SimulatedAdNetwork {
 public:
  SimulatedAdNetwork(std::string networkName, SimulatedNetworkSettings settings);
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;
  ~SimulatedAdNetwork();

  const std::string& networkName() const { return name_; }

  // --- simulated time (pushed by the frame loop or a test) ---
  void advance(double seconds) { worker_.advance(seconds); }
  double now() const { return worker_.now(); }
  std::thread::id workerThreadId() const { return worker_.threadId(); }
  void schedule(double delaySeconds, std::function<void()> task) { worker_.schedule(delaySeconds, std::move(task)); }

  void setSettings(const SimulatedNetworkSettings& settings);
  SimulatedNetworkSettings settings() const;

  // --- start-up and loading ---
  // One initialisation attempt; done(succeeded) after the configured delay.
  void requestInitialization(std::function<void(bool succeeded)> done);
  int initializationRequests() const;

  struct LoadError {
    enum class Kind { NoFill, NetworkError, InternalError, InvalidRequest, Throttled };
    Kind kind = Kind::NoFill;
    std::string message;
  };
  // One load of an ad unit; done(nothing) when it filled, done(error) when not.
  void requestLoad(const std::string& adUnit, std::function<void(std::optional<LoadError>)> done);
  int loadRequests(const std::string& adUnit) const;
  // Rolls the chance that showing a ready ad fails.
  bool rollShowFailure();

  // --- the full-screen ad ---
  enum class PresentationEnd { Completed, Skipped, ClosedEarly };
  struct Presentation {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string adUnit;
    double closeAfterSeconds = 3;
    double skipAfterSeconds = -1;  // negative: no skip button
    double countdownSeconds = 0;   // 0: no countdown; for Rewarded the reward comes at its end
  };
  struct PresentationEvents {
    std::function<void()> opened;
    std::function<void()> rewardEarned;
    std::function<void()> clicked;
    std::function<void(PresentationEnd)> closed;
  };
  // Puts the ad on screen (opened comes at the next advance); false when one is already showing.
  bool present(Presentation presentation, PresentationEvents events);
  bool fullScreenShowing() const;
  int presentations() const;
  // The overlay's buttons. False when the button is not shown now; otherwise the ad reacts at
  // the next advance.
  bool pressClose();
  bool pressSkip();
  bool clickFullScreen();

  // --- banner views ---
  struct BannerEvents {
    std::function<void()> opening;  // the viewer tapped the banner
    std::function<void()> closed;   // ... and came back to the game
  };
  uint64_t addBanner(std::string adUnit, BannerSize size, ScreenPosition position, BannerEvents events);
  void setBannerLoaded(uint64_t id, bool loaded);
  void setBannerVisible(uint64_t id, bool visible);
  void setAllBannersVisible(bool visible);
  void removeBanner(uint64_t id);
  // A tap on a loaded, visible banner: opening at the next advance, closed when the viewer
  // comes back two seconds later.
  bool clickBanner(uint64_t id);

  AdScreenState screen() const;

 private:
  struct Showing {
    uint64_t id = 0;
    Presentation presentation;
    PresentationEvents events;
    double startedAt = 0;
    bool rewardEarned = false;
  };
  struct Banner {
    BannerViewState state;
    BannerEvents events;
  };

  void scheduleViewer(const Showing& showing, const SimulatedNetworkSettings& s);
  void finishShowing(uint64_t showId, PresentationEnd how);
  void earnReward(uint64_t showId);
  bool closeAvailable(const Showing& showing, double now) const;
  bool skipAvailable(const Showing& showing, double now) const;
  void recordLoadOutcome(const std::string& adUnit, bool filled);

  std::string name_;
  mutable std::mutex mutex_;
  SimulatedNetworkSettings settings_;
  engine::Random random_;
  int initRequests_ = 0;
  std::map<std::string, int> loadRequests_;
  std::map<std::string, int> consecutiveFailures_;
  std::map<std::string, double> throttledUntil_;
  std::optional<Showing> showing_;
  uint64_t nextShowId_ = 1;
  int presentations_ = 0;
  std::map<uint64_t, Banner> banners_;
  uint64_t nextBannerId_ = 1;
  SdkWorker worker_;  // last: joined first, while everything its tasks touch still exists
};

}  // namespace platform
