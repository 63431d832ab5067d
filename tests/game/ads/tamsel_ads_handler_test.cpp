/*
 * Checks how the Tamsel handler starts its SDK, loads the placements video and rewardedVideo,
 * recovers from failures and pays for completed views. Some tests go through the simulated SDK;
 * others call the handler's listener methods directly, to control placement ids, errors and
 * completion states. Failed starts, loads and shows lead to a wait of 2 s of game time, whereas a
 * successful show leads to no reload by itself. Request counts are kept per exact placement id, so
 * they also reveal which spelling was used.
 */
#include "game/ads/tamsel_ads_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ads_fixture.h"
#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace {

using ads_test::AdsFixture;
using ads_test::contains;
using platform::TamselLoadError;
using platform::TamselShowCompletionState;

// Each call made before initialisation sends one more request: one from creation, one from the
// availability check and one from the show give 3.
TEST(TamselAdsHandler, AnAvailabilityCheckBeforeInitialisationStartsItAndLoadsNothing) {
  AdsFixture f;
  f.data.networks.tamsel.initDelaySeconds = 30;
  auto& h = f.start();
  EXPECT_EQ(f.tamselNet().initializationRequests(), 1);  // the facade's creation
  EXPECT_FALSE(f.tamsel().IsTamselAdAvailable("rewardedVideo"));
  EXPECT_FALSE(f.tamsel().ShowTamselAd("rewardedVideo"));
  EXPECT_EQ(f.tamselNet().initializationRequests(), 3);
  EXPECT_EQ(f.tamselNet().loadRequests("rewardedVideo"), 0);
  h.frames(1);
}

TEST(TamselAdsHandler, AfterInitialisationAPlacementNotReadyIsLoadedOnAsking) {
  AdsFixture f;
  // Keeps both first loads unfinished for the whole test, so neither placement becomes ready.
  f.data.networks.tamsel.loadLatencySeconds = 30;
  auto& h = f.start();
  h.waitReal(0.5);
  EXPECT_TRUE(contains(f.log(), "Tamsel Ads initialization completed."));
  EXPECT_EQ(f.tamselNet().loadRequests("video"), 1);
  EXPECT_EQ(f.tamselNet().loadRequests("rewardedVideo"), 1);
  // The availability check has a side effect: when the placement is not ready it requests a load,
  // which raises the count from 1 to 2. ShowTamselAd does not.
  EXPECT_FALSE(f.tamsel().IsTamselAdAvailable("rewardedVideo"));
  EXPECT_EQ(f.tamselNet().loadRequests("rewardedVideo"), 2);
  EXPECT_FALSE(f.tamsel().ShowTamselAd("video"));  // not ready: false, and nothing loads
  EXPECT_EQ(f.tamselNet().loadRequests("video"), 1);
}

// A failed start is retried 2 s of game time later, without limit, silently; the wait stands
// still while the time scale is 0.
TEST(TamselAdsHandler, AFailedInitialisationIsRetriedEveryTwoSecondsOfGameTime) {
  AdsFixture f;
  // The first three attempts fail and the fourth succeeds.
  f.data.networks.tamsel.initFailures = 3;
  auto& h = f.start();
  h.waitReal(0.3);  // the first attempt failed
  // The flag stays set between attempts, so it also covers the wait for the next one.
  EXPECT_TRUE(f.tamsel().isInitingTamselAds);
  EXPECT_EQ(f.tamsel().debugSlots()[0].pendingWaits, 1);
  h.world().setTimeScale(0);
  h.waitReal(10);
  EXPECT_EQ(f.tamselNet().initializationRequests(), 1);
  h.world().setTimeScale(1);
  // The wait began during the first 0.3 s, so 2 s more of game time is enough for the second
  // request; the 10 s at time scale 0 counted for nothing.
  h.waitGame(2.0);
  EXPECT_EQ(f.tamselNet().initializationRequests(), 2);
  f.tamsel().IsTamselAdAvailable("video");  // a check while not started asks once more
  EXPECT_EQ(f.tamselNet().initializationRequests(), 3);
  // Attempts 2 and 3 fail as well, yet only one new request follows here. It is the fourth, the
  // first that can succeed.
  h.waitGame(2.3);
  EXPECT_EQ(f.tamselNet().initializationRequests(), 4);
  h.waitGame(1);
  EXPECT_TRUE(f.tamselSdk().isInitialized());
  EXPECT_EQ(f.logWith("Tamsel"), (std::vector<std::string>{"Tamsel Ads initialization completed.",
                                                            "Tamsel Ads Loaded: video",
                                                            "Tamsel Ads Loaded: rewardedVideo"}))
      << "the failed attempts log nothing";
  EXPECT_FALSE(f.tamsel().isInitingTamselAds);
}

// The reload rule matches placement ids ignoring case, and one wait per placement at a time.
TEST(TamselAdsHandler, FailedLoadsAreReloadedTwoSecondsLaterOnePlacementWaitAtATime) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::TamselAdsHandler& t = f.tamsel();
  f.log();
  t.OnTamselAdsFailedToLoad("REWARDEDVIDEO", TamselLoadError::NoFill, "no fill");
  // Puts the next failures inside the first one's wait, where they must not start waits of their
  // own.
  h.waitGame(0.4);
  t.OnTamselAdsFailedToLoad("rewardedVideo", TamselLoadError::Timeout, "slow");
  t.OnTamselAdsShowFailure("rewardedvideo", platform::TamselShowError::NotReady, "not ready");
  t.OnTamselAdsFailedToLoad("someOtherPlacement", TamselLoadError::NoFill, "no fill");
  // Every failure is logged; only a no fill, a normal answer, is not an error line.
  const std::vector<engine::log::Line> lines = h.takeLog();
  std::vector<std::string> errors, infos;
  // The conditional selects one of the two vectors itself, not a copy, so push_back changes the
  // real list.
  for (const auto& l : lines) (l.error ? errors : infos).push_back(l.text);
  EXPECT_EQ(errors, (std::vector<std::string>{"Tamsel Ads Error loading Ad Unit: rewardedVideo - TIMEOUT - slow",
                                              "Tamsel Ads Error showing Ad Unit rewardedvideo: NOT_READY - not ready"}));
  EXPECT_TRUE(contains(infos, "Tamsel Ads Error loading Ad Unit: REWARDEDVIDEO - NO_FILL - no fill"));
  EXPECT_TRUE(contains(infos, "Tamsel Ads Error loading Ad Unit: someOtherPlacement - NO_FILL - no fill"));
  // Slot 0 is initialisation, slot 1 video and slot 2 rewardedVideo. Three failures in three
  // spellings share the single wait in slot 2.
  EXPECT_EQ(t.debugSlots()[2].pendingWaits, 1);
  // 0.4 + 1.7 = 2.1 s after the first failure, but only 1.7 s after the others. The one reload
  // uses the first failure's spelling, and the unknown placement gets none.
  h.waitGame(1.7);
  EXPECT_EQ(f.tamselNet().loadRequests("REWARDEDVIDEO"), 1);  // 2 s after the first failure, with its id
  EXPECT_EQ(f.tamselNet().loadRequests("rewardedvideo"), 0);
  EXPECT_EQ(f.tamselNet().loadRequests("someOtherPlacement"), 0);
  EXPECT_EQ(t.debugSlots()[2].pendingWaits, 0);

  // The interstitial placement has a wait of its own and is matched without regard to case too.
  t.OnTamselAdsFailedToLoad("Video", TamselLoadError::NoFill, "no fill");
  EXPECT_EQ(t.debugSlots()[1].pendingWaits, 1);
  h.waitGame(2.1);
  EXPECT_EQ(f.tamselNet().loadRequests("Video"), 1);
}

// A show result passed to the handler, with the number of views the armed offer 3 must then have
// counted.
struct PayoutCase {
  const char* name;
  const char* placement;
  TamselShowCompletionState state;
  int views;
};

// Unlike the reload rule, the payout compares the placement id exactly, so RewardedVideo would be
// reloaded after a failure but earns nothing when completed.
TEST(TamselAdsHandler, OnlyACompletedRewardedPlacementWithTheExactIdPays) {
  const PayoutCase cases[] = {
      {"completed", "rewardedVideo", TamselShowCompletionState::Completed, 1},
      {"other letter case", "RewardedVideo", TamselShowCompletionState::Completed, 0},
      {"skipped", "rewardedVideo", TamselShowCompletionState::Skipped, 0},
      {"unknown", "rewardedVideo", TamselShowCompletionState::Unknown, 0},
      {"interstitial placement", "video", TamselShowCompletionState::Completed, 0},
  };
  for (const PayoutCase& c : cases) {
    // Each row needs a new fixture, because the first row's payout would otherwise leave its count
    // and its latch to the rows after it.
    AdsFixture f;
    auto& h = f.start();
    f.rewards().RewardType = 3;
    f.rewards().is10000 = 1;
    f.tamsel().OnTamselAdsShowComplete(c.placement, c.state);
    EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement10000), c.views) << c.name;
  }
}

// The full path through the SDK: a skipped video pays nothing; one watched to its end pays.
TEST(TamselAdsHandler, ASkippedVideoPaysNothingAndAWatchedOnePays) {
  AdsFixture f;
  f.data.networks.admob.fillRate = 0;  // so the second network serves the rewarded sequence
  f.data.networks.tamsel.viewer = platform::ViewerBehaviour::Skip;
  auto& h = f.start();
  h.waitReal(1.5);
  f.rewards().RewardType = 4;
  f.rewards().is20000 = 1;
  f.facade().ShowSequence_Rewarded(0);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "Tamsel");
  h.waitReal(3);
  EXPECT_EQ(f.fullScreenNetwork(), "");
  // Nothing was paid, so the gate armed above is still open and the second show can count without
  // arming it again.
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement20000), 0);

  f.data.networks.tamsel.viewer = platform::ViewerBehaviour::Watch;
  // Settings changed after the start have to be passed to the running network.
  f.tamselNet().setSettings(f.data.networks.tamsel);
  f.facade().IsAnyRewardedAdAvailable();  // nothing reloads after a show but this check
  // Gives the load requested by the check time to finish; without it the second sequence would
  // find no ad.
  h.waitReal(1);
  f.facade().ShowSequence_Rewarded(0);
  h.waitReal(3);
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement20000), 1);
}

// Showing uses up the loaded ad. ShowTamselAd never loads one itself, so 30 s of waiting changes
// nothing, and the availability check is not called because it would request a load.
TEST(TamselAdsHandler, AShownInterstitialPlacementStaysUnreadyUntilAFailureReloadsIt) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::TamselAdsHandler& t = f.tamsel();
  ASSERT_TRUE(t.ShowTamselAd("video"));
  h.waitReal(3);
  EXPECT_FALSE(t.ShowTamselAd("video"));
  h.waitGame(30);
  EXPECT_FALSE(t.ShowTamselAd("video"));
  t.OnTamselAdsShowFailure("video", platform::TamselShowError::NotReady, "not ready");
  // Covers the 2 s wait after the reported failure and leaves 0.6 s for the load itself.
  h.waitGame(2.6);
  EXPECT_TRUE(t.ShowTamselAd("video"));
}

TEST(TamselAdsHandler, HideBannerClearsTheFlagAndShowBannerShowsNothing) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::TamselAdsHandler& t = f.tamsel();
  // Set by hand, since ShowBanner puts nothing on screen, so that HideBanner has a flag to clear.
  t.isBannerShowing = true;
  t.ShowBanner();
  EXPECT_TRUE(f.tamselNet().screen().banners.empty());
  // ShowBanner must not leave a routine behind that could bring up a banner later.
  EXPECT_EQ(t.runningRoutines(), 0u);
  t.HideBanner();
  EXPECT_FALSE(t.isBannerShowing);
}

}  // namespace
