#pragma once
// The ad subsystem's enumerations. Scene data and the settings asset store them as integers, so
// the numbers are part of the saved format (note ActiveBannerType numbers the networks the other
// way round from ADNetWork).
namespace Ostrel {

enum class BannersPosition : int { Bottom = 0, Top = 1, BottomLeft = 2, BottomRight = 3, TopLeft = 4, TopRight = 5 };

enum class ADNetWork : int { TAMSEL = 0, ADMOB = 1 };

enum class ActiveBannerType : int { ADMOB = 0, TAMSEL = 1 };

enum class VideoRewardType : int {
  NONE = 0,
  EXTRA_TIME = 1,
  COINS = 2,
  XCOINS = 3,
  ONETIME_WEAPON = 4,
  XADS_FOR_WEAPON_UNLOCK = 5
};

}  // namespace Ostrel
