/*
 * Turns a finished rewarded ad into its payout, choosing the path by RewardType. Types 1 to 4
 * share one table-driven path that adds a counted view to the saved profile; 5 and 6 are handed to
 * whichever level has registered itself as LevelRewards. The types that latch close the latch
 * before doing anything else and schedule its reopening through invoke, so a repeat in between
 * falls out at the first test. The requesting screen must set RewardType, and for an offer its
 * gate, before the payout arrives.
 */
#include "game/ads/reward_manager.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/ads/level_rewards.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"
#include "platform/services/services.h"

namespace game {

namespace {

constexpr float kLatchSeconds = 1.0f;
constexpr int kDoubledCoins = 5;
constexpr int kRevive = 6;

}  // namespace

engine::Handle<RewardManager> RewardManager::instance;

engine::Handle<RewardManager> RewardManager::Instance(engine::World& world) {
  if (!instance) {
    if (RewardManager* found = world.findComponent<RewardManager>()) {
      instance = found->handle<RewardManager>();
      world.keepAlive(found->gameObject());
    }
  }
  return instance;
}

// When Instance() has already recorded this very object, neither branch acts. A second dispatcher
// destroys its whole scene object, not just this component.
void RewardManager::Awake() {
  if (!instance) {
    instance = handle<RewardManager>();
    world().keepAlive(gameObject());
  } else if (instance.get() != this) {
    world().destroy(gameObject());
  }
}

// A RewardType outside 1..6, such as the initial 0, pays nothing.
void RewardManager::ManageAllRewards() {
  if (RewardType >= 1 && RewardType <= 4) {
    payOffer(RewardType);
  } else if (RewardType == kDoubledCoins) {
    payDoubledCoins();
  } else if (RewardType == kRevive) {
    payRevive();
  }
}

void RewardManager::payOffer(int offer) {
  struct Rule {
    int RewardManager::*gate;
    int RewardManager::*latch;
    std::string_view counterKey;
    const char* resetLatch;
    void (RewardManager::*resetLatchCall)();
    const char* resetGate;
    void (RewardManager::*resetGateCall)();
  };
  // Rows stand in offer order because the index is offer - 1: RewardType 3 reads row 2, which is
  // is10000, abFreeCash3 and kAdsIncrement10000. Member pointers let the one static table serve
  // whichever instance is paying.
  static const std::array<Rule, 4> kRules{{
      {&RewardManager::is3000, &RewardManager::abFreeCash1, profile::kAdsIncrement2000, "ResetABFreeCash1",
       &RewardManager::ResetABFreeCash1, "ResetIS2000", &RewardManager::ResetIS2000},
      {&RewardManager::is5000, &RewardManager::abFreeCash2, profile::kAdsIncrement5000, "ResetABFreeCash2",
       &RewardManager::ResetABFreeCash2, "ResetIS5000", &RewardManager::ResetIS5000},
      {&RewardManager::is10000, &RewardManager::abFreeCash3, profile::kAdsIncrement10000, "ResetABFreeCash3",
       &RewardManager::ResetABFreeCash3, "ResetIS15000", &RewardManager::ResetIS15000},
      {&RewardManager::is20000, &RewardManager::abFreeCash4, profile::kAdsIncrement20000, "ResetABFreeCash4",
       &RewardManager::ResetABFreeCash4, "ResetIS50000", &RewardManager::ResetIS50000},
  }};
  const Rule& rule = kRules[static_cast<size_t>(offer - 1)];
  // An unarmed offer leaves here with its latch still open and nothing counted.
  if (this->*rule.latch != 0 || this->*rule.gate != 1) return;
  this->*rule.latch = 1;
  engine::PrefStore& prefs = platform::prefs(*this);
  profile::addToSaved(prefs, rule.counterKey, 1);
  invoke(rule.resetLatch, kLatchSeconds, [this, call = rule.resetLatchCall] { (this->*call)(); });
  invoke(rule.resetGate, kLatchSeconds, [this, call = rule.resetGateCall] { (this->*call)(); });
}

void RewardManager::payDoubledCoins() {
  if (abFreeTime != 0) return;
  abFreeTime = 1;
  // The latch reopens on game time, so under a scale of 0 the reset scheduled below would not come
  // due.
  world().setTimeScale(1);
  if (LevelRewards* level = world().service<LevelRewards>(); level == nullptr || !level->payDoubledCoins()) {
    engine::log::error("RewardManager: a doubled payout arrived with no level controller to pay it");
  }
  // Scheduled in every case, so a payout without a level cannot leave the latch closed for good.
  invoke("ResetABFreeTime", kLatchSeconds, [this] { ResetABFreeTime(); });
}

// No latch here: each revive payout goes to the level, which decides what a repeat means.
void RewardManager::payRevive() {
  if (LevelRewards* level = world().service<LevelRewards>(); level == nullptr || !level->payRevive()) {
    engine::log::error("RewardManager: a revive arrived with no level controller to pay it");
  }
}

void RewardManager::ResetABFreeCash1() { abFreeCash1 = 0; }
// Go by the field, not the name: ResetIS2000 clears is3000, ResetIS15000 is10000 and ResetIS50000
// is20000.
void RewardManager::ResetIS2000() { is3000 = 0; }
void RewardManager::ResetABFreeCash2() { abFreeCash2 = 0; }
void RewardManager::ResetIS5000() { is5000 = 0; }
void RewardManager::ResetABFreeCash3() { abFreeCash3 = 0; }
void RewardManager::ResetIS15000() { is10000 = 0; }
void RewardManager::ResetABFreeCash4() { abFreeCash4 = 0; }
void RewardManager::ResetIS50000() { is20000 = 0; }
void RewardManager::ResetABFreeTime() { abFreeTime = 0; }

}  // namespace game
