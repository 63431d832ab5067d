/*
 * Tests the ads SDK's initialisation, banners, interstitials and rewarded ads against its
 * simulated network. Calls on the SDK queue work, and the clock moves only when a test calls
 * advance, which runs what is due on the network's worker thread. The callbacks append to a local
 * vector that the test reads between advances, so the tests depend on advance returning after
 * those callbacks have run.
 */
#include "platform/ads_sdk/mobile_ads_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads_sdk/simulated_ad_network.h"

namespace {

using platform::AdError;
using platform::AdRequest;
using platform::BannerSize;
using platform::MobileAdsSdk;
using platform::ScreenPosition;
using platform::SimulatedNetworkSettings;

// Short, round delays keep the expected times easy to add up. With no viewer reaction time, an ad
// closes at the very moment it may: an interstitial 3 seconds after opening, a rewarded ad after
// 10.
SimulatedNetworkSettings quick() {
  SimulatedNetworkSettings s;
  s.initDelaySeconds = 0.5;
  s.loadLatencySeconds = 1.0;
  s.closeButtonSeconds = 3;
  s.videoSeconds = 10;
  s.viewerReactionSeconds = 0;
  return s;
}

TEST(MobileAdsSdk, InitialisationCompletesAfterItsDelayOnTheWorkerAndFailedAttemptsStayQuiet) {
  SimulatedNetworkSettings s = quick();
  s.initFailures = 1;
  MobileAdsSdk sdk(s);
  std::vector<std::thread::id> completions;
  sdk.initialize([&] { completions.push_back(std::this_thread::get_id()); });
  // Twice the 0.5 second delay, so the silence means that the attempt failed, not that it is still
  // under way.
  sdk.network().advance(1.0);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(sdk.isInitialized());

  sdk.initialize([&] { completions.push_back(std::this_thread::get_id()); });
  // The second attempt starts at 1.0 and is due at 1.5: nothing has happened at 1.4, and the next
  // 0.1 completes it.
  sdk.network().advance(0.4);
  EXPECT_TRUE(completions.empty());
  sdk.network().advance(0.1);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0], sdk.network().workerThreadId());
  EXPECT_NE(completions[0], std::this_thread::get_id());
  EXPECT_TRUE(sdk.isInitialized());
  EXPECT_EQ(sdk.network().initializationRequests(), 2);
}

TEST(MobileAdsSdk, BannerViewsSitAtTheirPositionAndSizeAndShowOnceLoaded) {
  MobileAdsSdk sdk(quick());
  std::vector<std::string> events;
  platform::BannerView::Events ev;
  ev.loaded = [&] { events.push_back("loaded"); };
  ev.failedToLoad = [&](const AdError& e) { events.push_back("failed " + e.toString()); };
  ev.opening = [&] { events.push_back("opening"); };
  ev.closed = [&] { events.push_back("closed"); };
  auto rect = sdk.createBanner("rect", BannerSize::MediumRectangle, ScreenPosition::BottomRight, ev);
  auto simple = sdk.createBanner("", BannerSize::Standard, ScreenPosition::TopLeft, ev);
  rect->load(AdRequest{});
  simple->load(AdRequest{});
  rect->show();
  simple->show();
  EXPECT_TRUE(sdk.network().screen().drawnBanners().empty());  // asked to show, not loaded yet

  sdk.network().advance(1.0);
  ASSERT_EQ(events.size(), 2u);
  // The failure comes first although its load was requested second, so reports need not follow the
  // order of the requests.
  EXPECT_EQ(events[0], "failed Code: 1, Message: The ad unit id is empty., Domain: sim.mobileads");
  EXPECT_EQ(events[1], "loaded");
  auto drawn = sdk.network().screen().drawnBanners();
  // Both views were asked to show, but the one whose load failed is not drawn.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].adUnit, "rect");
  EXPECT_EQ(drawn[0].position, ScreenPosition::BottomRight);
  EXPECT_EQ(drawn[0].pixels.width, 300);
  EXPECT_EQ(drawn[0].pixels.height, 250);

  EXPECT_TRUE(sdk.network().clickBanner(rect->id()));
  sdk.network().advance(3.0);
  // The click leads to an opening and then a closing, and both have arrived by the end of the
  // advance.
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(events[events.size() - 2], "opening");

  rect->hide();
  EXPECT_TRUE(sdk.network().screen().drawnBanners().empty());
  rect->destroy();
  // Hiding only stops the drawing, while destroying removes the view. The one left is the banner
  // that failed to load, which still exists.
  EXPECT_EQ(sdk.network().screen().banners.size(), 1u);
}

TEST(MobileAdsSdk, AnInterstitialIsLoadedUntilShownAndADestroyedAdHearsNothing) {
  MobileAdsSdk sdk(quick());
  std::vector<std::string> events;
  platform::InterstitialAd::Events ev;
  ev.loaded = [&] { events.push_back("loaded"); };
  ev.opening = [&] { events.push_back("opening"); };
  ev.closed = [&] { events.push_back("closed"); };
  auto ad = sdk.createInterstitial("inter", ev);
  ad->show();  // not loaded: nothing
  ad->load(AdRequest{});
  EXPECT_FALSE(ad->isLoaded());
  sdk.network().advance(1.0);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  // Showing uses up the loaded ad at once, before the worker has opened it, so another show needs
  // a new load.
  EXPECT_FALSE(ad->isLoaded());
  // Advancing by zero moves no time but lets the worker run what is already due, here the opening.
  sdk.network().advance(0);
  EXPECT_TRUE(sdk.network().screen().fullScreen.has_value());
  sdk.network().advance(3.0);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
  // The earlier show, made before the load, does not count as a presentation.
  EXPECT_EQ(sdk.network().presentations(), 1);

  auto dropped = sdk.createInterstitial("inter", ev);
  dropped->load(AdRequest{});
  // The load still needs its full second here, so it is in flight when the ad is destroyed. The
  // count below stays at 3 because no late "loaded" arrives.
  dropped->destroy();
  sdk.network().advance(2.0);
  EXPECT_EQ(events.size(), 3u);
}

TEST(MobileAdsSdk, ARewardedAdPaysOnlyWhenItsCountdownRanOut) {
  SimulatedNetworkSettings s = quick();
  s.rewardAmount = 2.5;
  MobileAdsSdk sdk(s);
  std::vector<std::string> events;
  platform::RewardedAd::Events ev;
  ev.loaded = [&] { events.push_back("loaded"); };
  ev.failedToShow = [&](const AdError& e) { events.push_back("failedToShow " + std::to_string(e.code)); };
  ev.opening = [&] { events.push_back("opening"); };
  ev.userEarnedReward = [&](const platform::Reward& r) { events.push_back("reward " + std::to_string(r.amount)); };
  ev.closed = [&] { events.push_back("closed"); };
  auto ad = sdk.createRewarded("rewarded", ev);
  ad->show();
  sdk.network().advance(0);
  // Unlike the interstitial, which ignores a show before loading, a rewarded ad reports it as a
  // failure.
  EXPECT_EQ(events, (std::vector<std::string>{"failedToShow 4"}));

  ad->load(AdRequest{});
  sdk.network().advance(1.0);
  ad->show();
  // The countdown lasts 10 seconds, so 9.9 falls just short. The next 0.2 passes it and brings the
  // reward first, then the closing.
  sdk.network().advance(9.9);
  EXPECT_EQ(events.back(), "opening");
  sdk.network().advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"failedToShow 4", "loaded", "opening", "reward 2.500000", "closed"}));

  // This viewer leaves when the close button appears at 3 seconds, before the 10 second countdown
  // ends. Advancing by 20 shows that the reward is not merely late.
  s.viewer = platform::ViewerBehaviour::CloseEarly;
  sdk.network().setSettings(s);
  ad->load(AdRequest{});
  sdk.network().advance(1.0);
  events.clear();
  ad->show();
  sdk.network().advance(20);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

}  // namespace
