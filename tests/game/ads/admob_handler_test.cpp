/*
 * Checks the AdMob handler's timing rules: the window between initialisation requests, the
 * one-minute banner limit, the retries of full-screen ads, and the path from an earned reward to
 * the profile counter. Most waits follow game time and stop at time scale 0, while the simulated
 * SDK runs on through waitReal. The tests count load requests per ad unit and compare exact log
 * lines, so they clear the log before the step under test. Calls go to the handler directly,
 * except where the facade's reaction matters.
 */
#include "game/ads/admob_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ads_fixture.h"
#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace {

using ads_test::AdsFixture;
using ads_test::contains;
using ads_test::count;

// While the SDK is not initialised, a call before lastInitRequestTime goes ahead; a later one
// sends a new request, moves that time to now plus 0.5 and fails. Traced: the start at 0 sets 0.5,
// the call at 0.4 passes, the one at 0.6 asks again and sets 1.1, and the one at 1.2 asks a third
// time.
TEST(AdmobHandler, TheInitialisationGateReasksEveryHalfSecondAndFailsTheAskingCall) {
  AdsFixture f;
  f.data.networks.admob.initDelaySeconds = 30;  // still initialising throughout
  auto& h = f.start();
  Ostrel::AdmobHandler& admob = f.admob();
  EXPECT_EQ(admob.lastInitRequestTime, 0.5f);
  EXPECT_EQ(f.admobNet().initializationRequests(), 1);

  // Game time 0: inside the window, so the call goes ahead; the strict time test requests no banner.
  admob.ShowSimpleBanner();
  EXPECT_TRUE(f.admobNet().screen().banners.empty());

  h.waitGame(0.4);
  admob.ShowSimpleBanner();  // inside the window: goes ahead against the SDK
  EXPECT_EQ(f.admobNet().initializationRequests(), 1);
  EXPECT_EQ(f.admobNet().loadRequests("admob-simple"), 1);

  h.waitGame(0.2);  // past the window
  admob.ShowBannerRect();
  EXPECT_EQ(f.admobNet().initializationRequests(), 2);
  EXPECT_EQ(f.admobNet().loadRequests("admob-rect"), 0);  // nothing shown
  // The field is a float while world time is a double, so the sum is narrowed and compared with
  // float tolerance.
  EXPECT_FLOAT_EQ(admob.lastInitRequestTime, static_cast<float>(h.world().time().time) + 0.5f);
  admob.ShowBannerRect();  // the new window has begun
  EXPECT_EQ(f.admobNet().loadRequests("admob-rect"), 1);

  h.waitGame(0.6);
  EXPECT_FALSE(admob.IsAdmobInterstitialAvailable());
  EXPECT_EQ(f.admobNet().initializationRequests(), 3);
  // This call falls in the window the third request has just opened, so false comes from having no
  // loaded ad, not from the gate.
  EXPECT_FALSE(admob.ShowRewardedAd());
}

// Finishing initialisation is what triggers the two loads; no show or availability call comes
// before the counts are read.
TEST(AdmobHandler, EachCompletedInitialisationLoadsBothFullScreenSlots) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  EXPECT_TRUE(f.admob().isInitialized);
  EXPECT_EQ(f.admobNet().loadRequests("admob-inter"), 1);
  EXPECT_EQ(f.admobNet().loadRequests("admob-rewarded"), 1);
  // Taken once and kept, because a second read would find the log already emptied.
  const auto lines = f.log();
  EXPECT_TRUE(contains(lines, "ADMOB Interstitial_AllECPM: Loaded"));
  EXPECT_TRUE(contains(lines, "ADMOB Rewarded_AllECPM Loaded"));
  EXPECT_TRUE(f.admob().IsAdmobInterstitialAvailable());
  EXPECT_TRUE(f.admob().IsAdmobRewardedAdAvailable());
}

// The minute runs from the request, not from the last show. After 1 + 9 = 10 s the hidden view is
// simply shown again; another 51.5 s makes 61.5, past the limit, so a new view replaces the old
// one.
TEST(AdmobHandler, ABannerIsRequestedAtMostOncePerMinuteOfGameTime) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::AdmobHandler& admob = f.admob();
  f.log();
  admob.ShowSimpleBanner();
  h.waitReal(1);
  EXPECT_TRUE(admob.bannerAllECPM->isBannerLoaded);
  h.waitGame(9);
  admob.HideAllSimpleBanners();
  admob.ShowSimpleBanner();  // 10 s later: the same view again
  EXPECT_EQ(f.admobNet().loadRequests("admob-simple"), 1);
  EXPECT_EQ(f.log(), (std::vector<std::string>{"ADMOB Banner_AllECPM Showing!", "ADMOB Banner_AllECPM Loaded",
                                                "ADMOB Banner_AllECPM Hiding!", "ADMOB Banner_AllECPM Showing!"}));

  h.waitGame(51.5);  // 61 s after the request
  admob.ShowSimpleBanner();
  EXPECT_EQ(f.admobNet().loadRequests("admob-simple"), 2);
  EXPECT_EQ(f.admobNet().screen().banners.size(), 1u);  // the old view was destroyed
}

// The failure clears the showing flag, so the later hide has nothing to do and logs no Hiding
// line.
TEST(AdmobHandler, AFailedBannerIsNotHiddenAndNotRetried) {
  AdsFixture f;
  f.data.networks.admob.fillRate = 0;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::AdmobHandler& admob = f.admob();
  f.log();
  admob.ShowSimpleBanner02();
  h.waitReal(1);
  EXPECT_FALSE(admob.bannerAllECPM02->isBannerShowing02);
  admob.HideAllSimpleBanners02();
  // Three times the 10 s after which a full-screen ad would be retried; the load count stays at 1
  // because banners have no such retry.
  h.waitGame(30);
  EXPECT_EQ(f.logWith("Banner_AllECPM02"), (std::vector<std::string>{
                         "ADMOB Banner_AllECPM02 Showing!",
                         "ADMOB Banner_AllECPM02 failed to load: Code: 3, Message: No ad is available for this "
                         "request., Domain: sim.mobileads"}));
  EXPECT_EQ(f.admobNet().loadRequests("admob-simple-02"), 1);
}

TEST(AdmobHandler, AnInterstitialThatHasNotLoadedSaysSoAndTheFacadeGoesOn) {
  AdsFixture f;
  f.data.networks.admob.loadLatencySeconds = 60;  // started, but the interstitial is still loading
  auto& h = f.start();
  h.waitReal(1);
  // The ad object must already exist, so that the refusal below comes from an unfinished load and
  // not from a missing ad.
  ASSERT_TRUE(f.admob().interstitialAllECPM->interstitialAd);
  f.log();
  EXPECT_FALSE(f.admob().ShowInterstitial());
  EXPECT_EQ(f.log(), (std::vector<std::string>{"Interstitial_AllECPM is not ready yet."}));

  // A false from AdMob's show is what makes the facade try the next network.
  f.facade().ShowSequence(0);  // [ADMOB, TAMSEL]
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "Tamsel");
}

// With the limit at 5, a run of failures gets six retries 10 s of game time apart: seven loads.
TEST(AdmobHandler, FailedLoadsAreRetriedUpToTheLimitAndThenGiveUp) {
  struct SlotCase {
    const char* unit;
    std::string failLine;
  };
  const SlotCase slots[] = {
      {"admob-inter", "ADMOB Interstitial_AllECPM: FailedToLoad: No ad is available for this request."},
      {"admob-rewarded", "ADMOB Rewarded_AllECPM OnAdFailedToLoad: No ad is available for this request."},
  };
  for (const SlotCase& slot : slots) {
    AdsFixture f;
    f.data.networks.admob.fillRate = 0;
    auto& h = f.start();
    h.waitReal(1);
    EXPECT_EQ(f.admobNet().loadRequests(slot.unit), 1);
    h.waitGame(9);
    EXPECT_EQ(f.admobNet().loadRequests(slot.unit), 1) << "the retry waits 10 s";
    // The wait began before the first count was read, and 9 + 1.2 = 10.2 s have passed since, so
    // exactly one retry is due.
    h.waitGame(1.2);
    EXPECT_EQ(f.admobNet().loadRequests(slot.unit), 2);
    h.world().setTimeScale(0);
    h.waitReal(30);
    EXPECT_EQ(f.admobNet().loadRequests(slot.unit), 2) << "the wait stands still at time scale 0";
    h.world().setTimeScale(1);
    // Two of the seven loads are done, and the other five need about 50 s plus load time. The rest
    // of the 100 s would reveal an eighth.
    h.waitGame(100);
    EXPECT_EQ(f.admobNet().loadRequests(slot.unit), 7);
    // A network with no ad to give is a normal answer: an info line, not an error.
    const std::vector<engine::log::Line> lines = h.takeLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == slot.failLine; }), 7);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& l) { return l.error; }));

    const auto debug = f.admob().debugSlots();
    ASSERT_EQ(debug.size(), 5u);
    // Index 3 is the interstitial slot and index 4 the rewarded one.
    const auto& d = debug[std::string(slot.unit) == "admob-inter" ? 3 : 4];
    // The counter rises with each retry that is scheduled. Values 0 to 5 still allow one; at 6 the
    // seventh failure schedules nothing, which is why no wait is pending.
    EXPECT_EQ(d.retryCounter, 6);
    EXPECT_EQ(d.pendingWaits, 0);
    EXPECT_FALSE(d.loaded);
  }
}

TEST(AdmobHandler, ARewardedAdPaysOutThroughTheFacadeBeforeItCloses) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  game::RewardManager& r = f.rewards();
  // Arms offer 2, so that a payout becomes visible as one view in kAdsIncrement5000.
  r.RewardType = 2;
  r.is5000 = 1;
  f.log();
  ASSERT_TRUE(f.admob().ShowRewardedAd());
  h.waitReal(0.5);
  auto debug = f.admob().debugSlots();
  EXPECT_TRUE(debug[4].showing);
  h.waitReal(3);
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement5000), 1);
  // The order matters: the reward line comes before Closed, and only after Closed is the next ad
  // loaded.
  EXPECT_EQ(f.log(), (std::vector<std::string>{"ADMOB Rewarded_AllECPM showing", "ADMOB Rewarded_AllECPM OnAdOpening",
                                                "ADMOB Rewarded_AllECPM OnUserEarnedReward: 10",
                                                "ADMOB Rewarded_AllECPM Closed", "ADMOB Rewarded_AllECPM Loaded"}));
  EXPECT_EQ(f.admobNet().loadRequests("admob-rewarded"), 2);  // the next one loaded after the close
}

TEST(AdmobHandler, AClosedEarlyRewardedAdPaysNothingAndAFailedShowIsRetried) {
  AdsFixture f;
  f.data.networks.admob.viewer = platform::ViewerBehaviour::CloseEarly;
  auto& h = f.start();
  h.waitReal(1);
  game::RewardManager& r = f.rewards();
  r.RewardType = 1;
  r.is3000 = 1;
  ASSERT_TRUE(f.admob().ShowRewardedAd());
  // Long enough for the ad to close and its successor to load, which the second ShowRewardedAd
  // below depends on.
  h.waitReal(3);
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement2000), 0);

  f.data.networks.admob.showFailRate = 1;
  // The network is already running, so the changed settings have to be handed to it.
  f.admobNet().setSettings(f.data.networks.admob);
  f.log();
  ASSERT_TRUE(f.admob().ShowRewardedAd());  // loaded, so it starts; the SDK then fails it
  h.frames(1);
  EXPECT_EQ(f.errors(), (std::vector<std::string>{"ADMOB Rewarded_AllECPM OnAdFailedToShow: The ad could not be shown."}));
  // A failed show is treated like a failed load: one retry wait starts and the counter goes to 1.
  EXPECT_EQ(f.admob().debugSlots()[4].pendingWaits, 1);
  EXPECT_EQ(f.admob().rewardedAllECPM->rewardedAdCounter, 1);
}

// The dispatcher exists and its offer is armed, so the view can go uncounted only because the
// facade, which links the ad to the dispatcher, is absent.
TEST(AdmobHandler, AnEarnedRewardWithNoFacadeIsOnlyLogged) {
  AdsFixture f;
  f.withAdObjects = false;
  auto& h = f.start();
  platform::installSimulatedAdSdks(h.world(), f.data.networks);
  h.world().createObject("RewardManager").addComponent<game::RewardManager>();
  auto& admob = h.world().createObject("admobHandler").addComponent<Ostrel::AdmobHandler>();
  f.rewards().RewardType = 1;
  f.rewards().is3000 = 1;
  // With no facade to start the handler, the test builds the rewarded slot and requests its ad by
  // hand. The slot gets a handle to the handler that owns it.
  admob.rewardedAllECPM =
      std::make_shared<Ostrel::AdmobRewarded>("admob-rewarded", "Rewarded_AllECPM", admob.handle<Ostrel::AdmobHandler>());
  admob.rewardedAllECPM->RequestNewAd();
  h.waitReal(1);
  ASSERT_TRUE(admob.rewardedAllECPM->ShowAd());
  f.log();
  h.waitReal(3);
  EXPECT_TRUE(contains(f.log(), "ADMOB Rewarded_AllECPM OnUserEarnedReward: 10"));
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement2000), 0);
}

}  // namespace
