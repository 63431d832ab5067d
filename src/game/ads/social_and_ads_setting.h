#pragma once
// The ads settings asset: ad unit and placement ids, banner positions and the AdMob retry
// limit. Configuration chosen by whoever deploys the game (assets/ads/), read by the facade and
// both network handlers; the code never writes it.
#include <string>

#include "game/ads/ad_enums.h"

namespace Ostrel {

struct SocialAndAdsSetting {
  int adFailedCounterLimit = 5;
  std::string adMobBannerSimpleAllID;
  BannersPosition bannerSimplePosition = BannersPosition::Bottom;
  std::string adMobBannerSimpleAllID02;
  BannersPosition bannerSimplePosition02 = BannersPosition::Bottom;
  std::string adMobBannerRectAllID;
  BannersPosition bannerRectPosition = BannersPosition::Bottom;
  std::string admobInterstitialAllID;
  std::string admobRewardedAllID;
  std::string tamselAppID;
  std::string tamselVideoID;
  std::string tamselRewardVideoID;
};

}  // namespace Ostrel
