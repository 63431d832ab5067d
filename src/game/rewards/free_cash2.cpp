/*
 * Offer 2 as data for the shared code: ten counted views, compared in LateUpdate, with reward type
 * 2.
 */
#include "game/rewards/free_cash2.h"

#include "game/ads/reward_manager.h"
#include "game/profile/profile_keys.h"

namespace game {

namespace {
const FreeCashTerms kTerms{&RewardManager::is5000, 2, 1, profile::kAdsIncrement5000, 10, 10000, /*afterFrame=*/true};
}

FreeCash2::FreeCash2() : FreeCashOffer(kTerms) {}

void FreeCash2::WatchAdFor5000() { watchAd(); }

}  // namespace game
