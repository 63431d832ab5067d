/*
 * Supplies offer 1's terms; the base keeps only a reference to them, so they live at namespace
 * scope.
 */
#include "game/rewards/free_cash1.h"

#include "game/ads/reward_manager.h"
#include "game/profile/profile_keys.h"

namespace game {

namespace {
const FreeCashTerms kTerms{&RewardManager::is3000, 1, 0, profile::kAdsIncrement2000, 5, 5000, /*afterFrame=*/true};
}

FreeCash1::FreeCash1() : FreeCashOffer(kTerms) {}

void FreeCash1::WatchAdFor2000() { watchAd(); }

}  // namespace game
