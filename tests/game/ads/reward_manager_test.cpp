#include "game/ads/reward_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ads_fixture.h"
#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace {

using ads_test::AdsFixture;
using game::RewardManager;

struct OfferCase {
  int rewardType;
  int RewardManager::*gate;
  std::string_view counterKey;
  std::vector<std::string> resets;
};

// Each offer: the armed gate lets the first payout count one view; the latch ignores more
// payouts within a second; after it the gate is cleared too, so nothing counts until the button
// arms it again.
TEST(RewardManager, AnArmedOfferCountsOneViewAndThenClosesItsGate) {
  namespace profile = game::profile;
  const OfferCase offers[] = {
      {1, &RewardManager::is3000, profile::kAdsIncrement2000, {"ResetABFreeCash1", "ResetIS2000"}},
      {2, &RewardManager::is5000, profile::kAdsIncrement5000, {"ResetABFreeCash2", "ResetIS5000"}},
      {3, &RewardManager::is10000, profile::kAdsIncrement10000, {"ResetABFreeCash3", "ResetIS15000"}},
      {4, &RewardManager::is20000, profile::kAdsIncrement20000, {"ResetABFreeCash4", "ResetIS50000"}},
  };
  for (const OfferCase& c : offers) {
    AdsFixture f;
    auto& h = f.start();
    h.prefs().setInt(c.counterKey, 3);
    RewardManager& r = f.rewards();
    r.RewardType = c.rewardType;
    r.*c.gate = 1;
    f.facade().RewardUser();
    h.waitGame(0.5);
    f.facade().RewardUser();
    EXPECT_EQ(h.prefs().getInt(c.counterKey), 4) << c.counterKey;
    EXPECT_EQ(h.invokes(), c.resets) << c.counterKey;

    h.waitGame(0.6);
    EXPECT_EQ(r.*c.gate, 0) << c.counterKey;
    EXPECT_TRUE(h.invokes().empty());
    f.facade().RewardUser();
    EXPECT_EQ(h.prefs().getInt(c.counterKey), 4) << c.counterKey << ": the gate is closed";

    r.*c.gate = 1;
    f.facade().RewardUser();
    EXPECT_EQ(h.prefs().getInt(c.counterKey), 5) << c.counterKey;
    EXPECT_EQ(r.RewardType, c.rewardType);  // never reset by the dispatcher
  }
}

TEST(RewardManager, AnUnarmedGateOrAnUnknownTypeCountsNothing) {
  AdsFixture f;
  auto& h = f.start();
  RewardManager& r = f.rewards();
  for (int type : {1, 2, 3, 4, 0, 6, -1}) {
    r.RewardType = type;
    r.ManageAllRewards();
  }
  for (std::string_view key : {game::profile::kAdsIncrement2000, game::profile::kAdsIncrement5000,
                               game::profile::kAdsIncrement10000, game::profile::kAdsIncrement20000})
    EXPECT_FALSE(h.prefs().hasKey(key)) << key;
  EXPECT_TRUE(h.invokes().empty());
}

TEST(RewardManager, TheDoubledPayoutRunsClaim2OnceASecondAndRestartsTime) {
  AdsFixture f;
  f.withLevel = true;
  auto& h = f.start();
  game::GamePlayController::coins = 150;
  h.world().setTimeScale(0);  // the claim panel stopped play
  RewardManager& r = f.rewards();
  r.RewardType = 5;
  r.ManageAllRewards();
  EXPECT_EQ(h.timeScale(), 1.0f);
  r.ManageAllRewards();
  h.waitGame(0.5);
  r.ManageAllRewards();
  EXPECT_EQ(game::GamePlayController::coins, 300);  // doubled once
  EXPECT_TRUE(r.isInvoking("ResetABFreeTime"));

  h.waitGame(0.6);
  EXPECT_FALSE(r.isInvoking("ResetABFreeTime"));
  const int before = game::GamePlayController::coins;
  r.ManageAllRewards();
  EXPECT_EQ(game::GamePlayController::coins, 2 * before);
}

// Without a level controller the payout cannot be made; the latch must still reopen, or every
// later doubled payout of the run would be lost.
TEST(RewardManager, ADoubledPayoutWithoutALevelIsReportedAndDoesNotJamTheLatch) {
  AdsFixture f;
  auto& h = f.start();
  f.log();
  RewardManager& r = f.rewards();
  r.RewardType = 5;
  r.ManageAllRewards();
  EXPECT_EQ(f.errors().size(), 1u);
  EXPECT_TRUE(r.isInvoking("ResetABFreeTime"));
  h.waitGame(1.1);

  h.world().createObject("GamePlayController").addComponent<game::GamePlayController>();
  game::GamePlayController::coins = 40;
  r.ManageAllRewards();
  EXPECT_EQ(game::GamePlayController::coins, 80);
}

TEST(RewardManager, APayoutWithNoDispatcherIsReportedOnly) {
  AdsFixture f;
  auto& h = f.start();
  h.world().destroy(f.rewards().gameObject());
  h.frames(1);
  f.log();
  f.facade().RewardUser();
  EXPECT_EQ(f.errors().size(), 1u);
}

}  // namespace
