#pragma once
// The ad facade every screen calls: banners of both networks, mediated interstitial and rewarded
// requests over the two network handlers, the payout hand-over to the reward dispatcher, and the
// release-date gate. One instance for the whole run, placed in the first scene and kept alive
// across scene loads; both network handlers are components of its object or its children.
//
// Runs on the frame loop only: the handlers bring every SDK callback there first.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ads/ad_enums.h"
#include "game/ads/ad_network_sequence.h"
#include "game/ads/release_date.h"
#include "game/ads/social_and_ads_setting.h"
#include "platform/device/device_services.h"

namespace engine {
class World;
}

namespace Ostrel {

class AdmobHandler;
class TamselAdsHandler;

class AdManager : public engine::Component {
 public:
  static engine::Handle<AdManager> instance;
  int Day = 0;    // release day of month (scene data)
  int Month = 0;  // release month 1..12 (scene data)
  int Year = 0;   // release year (scene data)
  // Midnight at the start of Year-Month-Day once the facade's scene has started.
  platform::LocalDateTime releaseDate = kEarliestDateTime;
  SocialAndAdsSetting settings;
  engine::Handle<AdmobHandler> admobHandler;
  engine::Handle<TamselAdsHandler> tamselAdsHandler;
  int caseSwitchInteger = 0;  // last banner position code produced
  VideoRewardType videoRewardType = VideoRewardType::NONE;
  ActiveBannerType activeBannerType = ActiveBannerType::ADMOB;
  std::vector<AdNetworkSequence> interstitialAdSequences;
  std::vector<AdNetworkSequence> rewardedAdSequences;

  // The recorded facade; when none is, the first live one in the world is recorded (and kept
  // alive). Empty when there is none.
  static engine::Handle<AdManager> Instance(engine::World& world);

  void ShowBanner();
  void HideBanner();  // the first simple banner only
  void ShowBanner02();
  void HideBanner02();
  void ShowAdmobBannerRectangle();  // leaves activeBannerType alone
  void HideAdmobBannerRectangle();
  void ShowBannerAdmob(bool show);
  void ShowBannerTamsel(bool show);
  void ShowLastActiveBannerBeforeHiding();  // for AdMob always the first simple banner
  void HideAllBanners();
  void ShowBannerRectAdmob(bool show);
  void HideAllBannerRects();
  bool IsAnyInterstitialAvailable();
  bool IsAnyRewardedAdAvailable();
  // Asks the networks of interstitial sequence sequenceNo in order until one shows; nothing is
  // reported when none does. Throws std::out_of_range for a sequence that does not exist.
  void ShowSequence(int sequenceNo);
  // As ShowSequence for rewarded ads, but returns quietly (index unchecked) when no network has a
  // rewarded ad ready. The payout comes later, through RewardUser.
  void ShowSequence_Rewarded(int sequenceNo);
  // A network paid out a rewarded ad: the dispatcher turns it into what RewardType asks for.
  void RewardUser();
  void UpdaterRewardType(VideoRewardType newType);
  // True from local midnight at the start of the release day on (and always when the release
  // date is not a calendar date).
  bool ShowAdsForTimeCheck();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void InitializeNetworks();
  int PositionBannerInteger();
  int PositionBannerInteger02();
  int PositionBannerRectInteger();
  int positionCode(BannersPosition position);
  bool showOn(ADNetWork network, bool rewarded);  // true when that network started to show
  const AdNetworkSequence& sequenceAt(const std::vector<AdNetworkSequence>& list, int sequenceNo, const char* what) const;
};

}  // namespace Ostrel
