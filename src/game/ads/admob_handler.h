#pragma once
// Drives AdMob for the ad facade: starts the mobile ads SDK, owns the five slots (three
// banners, the interstitial, the rewarded ad) and shows and hides on request. Until the SDK
// reports its initialisation complete, the first gated call after each half-second window asks
// for initialisation again and fails; calls inside the window go ahead against the SDK.
//
// A component of the facade's object or one of its children; runs on the frame loop only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/ads/ad_slot_debug.h"
#include "game/ads/admob_banner.h"
#include "game/ads/admob_interstitial.h"
#include "game/ads/admob_rewarded.h"
#include "game/ads/pending_wait_ticket.h"

namespace Ostrel {

class AdmobHandler : public engine::Component {
 public:
  bool isInitialized = false;
  float lastInitRequestTime = 0;  // game time of the last initialisation request + 0.5
  std::shared_ptr<AdmobBanner> bannerAllECPM;
  std::shared_ptr<AdmobBanner> bannerAllECPM02;
  std::shared_ptr<AdmobBanner> bannerRectAllECPM;
  std::shared_ptr<AdmobInterstitial> interstitialAllECPM;
  std::shared_ptr<AdmobRewarded> rewardedAllECPM;

  // Creates the five slots with position codes 1..6 (others keep the previous position), then
  // asks the SDK to initialise.
  void Initialize(int simpleBannerPos, int simpleBannerPos02, int bannerRectPos);
  void ShowSimpleBanner();
  void ShowSimpleBanner02();
  void ShowBannerRect();
  void HideAllSimpleBanners();
  void HideAllSimpleBanners02();
  void HideAllBannerRects();
  bool IsAdmobInterstitialAvailable();  // never shows anything
  bool IsAdmobRewardedAdAvailable();
  bool ShowInterstitial();  // true only when an ad has started to show
  bool ShowRewardedAd();
  void PrecacheAllInterstitials();
  void PrecacheAllRewardedAds();
  void DestroyAllAdObjects();

  // Each slot's state for the debug overlay (empty before Initialize).
  std::vector<AdSlotDebug> debugSlots() const;

  // A slot's retry: waits 10 s of game time, then requests the slot anew.
  engine::Routine WaitAndRequestAgain(std::function<void()> request, PendingWaitTicket ticket);

 private:
  void InitAdmobMobileAds();
  void OnInitializationComplete();
  bool initializationGate();  // false: initialisation asked again, the operation stops
  float gameTime() const;

  bool sdkMissingLogged_ = false;
};

}  // namespace Ostrel
