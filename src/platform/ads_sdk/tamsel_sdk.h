#pragma once
// The simulated SDK of the second network (Tamsel): initialisation with a listener, placements
// loaded one by one and ready until shown, full-screen videos that can be skipped, a banner.
// Listener calls come on its own worker thread; the game brings them onto the frame loop.
// Its behaviour (delays, fill, failures, the viewer) comes from SimulatedNetworkSettings.
#include <memory>
#include <string>

#include "platform/ads_sdk/screen_position.h"
#include "platform/ads_sdk/simulated_network_settings.h"
#include "platform/ads_sdk/tamsel_listeners.h"

namespace platform {

class SimulatedAdNetwork;

class TamselSdk {
 public:
  explicit TamselSdk(const SimulatedNetworkSettings& settings = {});
  TamselSdk(const TamselSdk&) = delete;
  TamselSdk& operator=(const TamselSdk&) = delete;
  ~TamselSdk();

  bool isInitialized() const;
  // One initialisation request; the listener hears complete or failed after the delay. Only
  // per-placement loading is simulated: nothing loads until asked.
  void initialize(const std::string& appId, bool testMode, bool enablePerPlacementLoad,
                  std::weak_ptr<TamselInitializationListener> listener);

  // Ready: loaded and not shown since, so a show starts at once.
  bool isReady(const std::string& placementId) const;
  void load(const std::string& placementId, std::weak_ptr<TamselLoadListener> listener = {});
  void show(const std::string& placementId, std::weak_ptr<TamselShowListener> listener);
  int showRequests() const;

  void showBanner(const std::string& placementId, ScreenPosition position);
  // Hides the banner and keeps it for the next show.
  void hideBanner();

  // Time, settings, screen state, the overlay's buttons and request counts.
  SimulatedAdNetwork& network() { return *network_; }
  const SimulatedAdNetwork& network() const { return *network_; }

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::shared_ptr<SimulatedAdNetwork> network_;
};

}  // namespace platform
