#pragma once
// Drives the second network (Tamsel) for the ad facade: starts its SDK (retried every 2 s of
// game time while it fails), keeps the interstitial video and the rewarded video placements
// loaded (a failed load or show is reloaded 2 s later, one wait per placement at a time), shows
// a ready placement on request, and pays out a rewarded video watched to its end.
//
// A component of the facade's object or one of its children; its routines run on itself. The
// SDK's listener calls reach it on the frame loop only (see tamsel_listener_bridge.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/ads/ad_slot_debug.h"
#include "platform/ads_sdk/tamsel_listeners.h"

namespace Ostrel {

class TamselListenerBridge;
struct SocialAndAdsSetting;

class TamselAdsHandler : public engine::Component {
 public:
  bool isInitingTamselAds = false;  // a re-initialisation wait is pending

 private:
  bool isRequestingVideoAd = false;          // a reload wait of the interstitial placement is pending
  bool isRequestingRewardedVideoAd = false;  // a reload wait of the rewarded placement is pending

 public:
  bool isBannerShowing = false;

  // Starts the SDK unless it is initialised; every call while it is not issues a new request.
  void InitTamselAds();
  // Never shows anything; before initialisation it starts it, for a placement not ready it
  // starts a load.
  bool IsTamselAdAvailable(const std::string& placementId);
  // True only when a ready placement has been asked to show; loads nothing.
  bool ShowTamselAd(const std::string& placementId);
  // The second network shows no banner in this game: nothing calls it with a banner to show.
  void ShowBanner();
  void HideBanner();  // hides the SDK's banner without destroying it
  bool IsTamselAdsInitialized();
  void LoadTamselAd(const std::string& placementId);  // without a listener

  // The SDK's listener calls, on the frame loop.
  void OnInitializationComplete();
  void OnInitializationFailed(platform::TamselInitializationError error, const std::string& message);
  void OnTamselAdsAdLoaded(const std::string& placementId);
  void OnTamselAdsFailedToLoad(const std::string& placementId, platform::TamselLoadError error,
                               const std::string& message);
  void OnTamselAdsShowFailure(const std::string& placementId, platform::TamselShowError error,
                              const std::string& message);
  void OnTamselAdsShowStart(const std::string& placementId);
  void OnTamselAdsShowClick(const std::string& placementId);
  // Pays out only a rewarded placement (exact id) reported completed.
  void OnTamselAdsShowComplete(const std::string& placementId, platform::TamselShowCompletionState state);

  // The initialisation and both placements for the debug overlay.
  std::vector<AdSlotDebug> debugSlots() const;

 protected:
  void OnDisable() override;

 private:
  engine::Routine WaitAndInitTamselAdsOnFailToInit();
  engine::Routine WaitAndLoadTamselVideoAdOnFail(std::string placementId);
  engine::Routine WaitAndLoadTamselRewardedVideoAdOnFail(std::string placementId);
  void reloadRule(const std::string& placementId);
  const SocialAndAdsSetting* settings() const;  // the facade's, or null with an error line
  std::shared_ptr<TamselListenerBridge> listener();

  std::shared_ptr<TamselListenerBridge> listener_;
  std::string showingPlacement_;
  bool sdkMissingLogged_ = false;
};

}  // namespace Ostrel
