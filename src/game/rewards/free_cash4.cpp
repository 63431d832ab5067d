/*
 * Offer 4 as data, compared in Update; it shares rewarded sequence 0 with offer 1 but has its own
 * gate.
 */
#include "game/rewards/free_cash4.h"

#include "game/ads/reward_manager.h"
#include "game/profile/profile_keys.h"

namespace game {

namespace {
const FreeCashTerms kTerms{&RewardManager::is20000, 4, 0, profile::kAdsIncrement20000, 20, 20000, /*afterFrame=*/false};
}

FreeCash4::FreeCash4() : FreeCashOffer(kTerms) {}

void FreeCash4::WatchAdFor50000() { watchAd(); }

}  // namespace game
