/*
 * Turns a saved count of watched ads into coins. watchAd names the reward and requests an ad;
 * compare later sees the raised count, pays the wallet, opens the popup and starts the latch
 * timer. The terms choose whether compare runs from Update or from LateUpdate, so it runs in just
 * one of them per frame.
 */
#include "game/rewards/free_cash_offer.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/reward_manager.h"
#include "game/ads/show_sequence.h"
#include "game/garage/scene_refs.h"
#include "game/model/game_model.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"
#include "platform/services/services.h"

namespace game {

namespace {
constexpr float kLatchSeconds = 5;
}

void FreeCashOffer::OnEnable() {
  engine::PrefStore& prefs = platform::prefs(*this);
  if (!prefs.hasKey(terms_.countKey)) prefs.setInt(terms_.countKey, 0);
}

void FreeCashOffer::watchAd() {
  engine::World& w = world();
  if (RewardManager* rewards = RewardManager::Instance(w).get()) {
    rewards->*terms_.gate = 1;
    rewards->RewardType = terms_.rewardType;
  }
  if (Ostrel::AdManager* ads = Ostrel::AdManager::Instance(w).get()) Ostrel::showRewardedSequence(*ads, terms_.rewardedSequence, "FreeCashOffer");
}

void FreeCashOffer::Update() {
  if (!terms_.afterFrame) compare();
}

void FreeCashOffer::LateUpdate() {
  if (terms_.afterFrame) compare();
}

void FreeCashOffer::compare() {
  engine::PrefStore& prefs = platform::prefs(*this);
  // A count that reaches the target again while ad is 1 is kept, and pays once ResetAD has cleared
  // the latch.
  if (prefs.getInt(terms_.countKey) >= terms_.target && ad == 0) {
    ad = 1;
    prefs.setInt(terms_.countKey, 0);
    model::of(*this).wallet().earn(terms_.coins);
    garage::setText(FreeCashText, std::to_string(terms_.coins));
    garage::show(FreeCashPopup, true);
    invoke("ResetAD", kLatchSeconds, [this] { ResetAD(); });
  }
  // Read again after the payout, so the label shows 0 in the very frame that pays.
  garage::setText(AdsText, std::to_string(prefs.getInt(terms_.countKey)));
}

void FreeCashOffer::ResetAD() { ad = 0; }

}  // namespace game
