/*
 * Offer 3 as data for the shared code; unlike offers 1 and 2, its count is compared in Update.
 */
#include "game/rewards/free_cash3.h"

#include "game/ads/reward_manager.h"
#include "game/profile/profile_keys.h"

namespace game {

namespace {
const FreeCashTerms kTerms{&RewardManager::is10000, 3, 1, profile::kAdsIncrement10000, 15, 15000, /*afterFrame=*/false};
}

FreeCash3::FreeCash3() : FreeCashOffer(kTerms) {}

void FreeCash3::WatchAdFor15000() { watchAd(); }

}  // namespace game
