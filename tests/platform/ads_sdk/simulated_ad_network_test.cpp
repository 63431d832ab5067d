/*
 * Exercises the simulated ad network directly: loads that fill, fail or are throttled, and
 * full-screen ads ended by a scripted viewer or by the overlay's buttons. Settings decide each
 * outcome and can be replaced between steps, while advance supplies the time in which queued work
 * happens. Load results and presentation events come back through callbacks, and screen gives the
 * state that an overlay would draw.
 */
#include "platform/ads_sdk/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::FullScreenKind;
using platform::SimulatedAdNetwork;
using platform::SimulatedNetworkSettings;
using platform::ViewerBehaviour;
using Kind = SimulatedAdNetwork::LoadError::Kind;
using End = SimulatedAdNetwork::PresentationEnd;

// The half second of viewer reaction is added to each moment at which an ad can be left: closing
// at 3 becomes 3.5, skipping at 5 becomes 5.5 and a finished countdown at 10 becomes 10.5.
SimulatedNetworkSettings quick() {
  SimulatedNetworkSettings s;
  s.loadLatencySeconds = 1.0;
  s.closeButtonSeconds = 3;
  s.videoSeconds = 10;
  s.skipAfterSeconds = 5;
  s.viewerReactionSeconds = 0.5;
  return s;
}

// Loads one unit and returns its outcome: nullopt for a fill, else the failure's kind.
struct LoadProbe {
  SimulatedAdNetwork& net;
  std::vector<std::optional<Kind>> outcomes;

  void load(const std::string& unit) {
    // The callback keeps a pointer to this probe, so the probe must stay alive and in place until
    // its loads have reported.
    net.requestLoad(unit, [this](std::optional<SimulatedAdNetwork::LoadError> e) {
      outcomes.push_back(e ? std::optional<Kind>(e->kind) : std::nullopt);
    });
  }
};

TEST(SimulatedAdNetwork, LoadsTakeTheirLatencyAndFillOrFailBySettings) {
  SimulatedNetworkSettings s = quick();
  // The first two loads fail with the chosen error and the third fills, which is the empty outcome
  // in the expected list.
  s.failFirstLoads = 2;
  s.failure = platform::LoadFailure::NetworkError;
  SimulatedAdNetwork net("Test", s);
  LoadProbe probe{net, {}};

  probe.load("unit");
  net.advance(0.9);
  EXPECT_TRUE(probe.outcomes.empty());
  net.advance(0.2);
  probe.load("unit");
  net.advance(1.0);
  probe.load("unit");
  net.advance(1.0);
  probe.load("");  // no unit id: refused as an invalid request
  net.advance(1.0);
  EXPECT_EQ(probe.outcomes,
            (std::vector<std::optional<Kind>>{Kind::NetworkError, Kind::NetworkError, std::nullopt, Kind::InvalidRequest}));
  // Failed loads count as requests too, but those for another unit id do not.
  EXPECT_EQ(net.loadRequests("unit"), 3);

  s.failFirstLoads = 0;
  s.failure = platform::LoadFailure::NoFill;
  // A fill rate of 0 refuses each load and a rate of 1 fills it, so no chance enters these tests.
  s.fillRate = 0;
  net.setSettings(s);
  probe.outcomes.clear();
  probe.load("other");
  net.advance(1.0);
  EXPECT_EQ(probe.outcomes, (std::vector<std::optional<Kind>>{Kind::NoFill}));
}

// After a run of failed loads the SDK refuses that unit quickly for a while, as real SDKs do;
// other units are not affected, and the throttle lifts after its time.
TEST(SimulatedAdNetwork, RepeatedFailuresThrottleTheUnitForAWhile) {
  SimulatedNetworkSettings s = quick();
  s.fillRate = 0;
  s.throttleAfterFailures = 2;
  s.throttleSeconds = 30;
  SimulatedAdNetwork net("Test", s);
  LoadProbe probe{net, {}};
  // Two failures in a row reach the limit set above, so the third load meets the throttle.
  for (int i = 0; i < 2; ++i) {
    probe.load("unit");
    net.advance(1.0);
  }
  probe.load("unit");
  net.advance(0.1);  // refused without the load latency
  ASSERT_EQ(probe.outcomes.size(), 3u);
  EXPECT_EQ(probe.outcomes[2], Kind::Throttled);
  probe.load("elsewhere");
  net.advance(1.0);
  // The other unit fails for lack of fill and not by the throttle, so failures are counted for
  // each unit.
  EXPECT_EQ(probe.outcomes[3], Kind::NoFill);

  // Waits out the 30 seconds before raising the fill rate, so a load that gets past the throttle
  // is sure to fill and cannot be mistaken for another failure.
  net.advance(30);
  s.fillRate = 1;
  net.setSettings(s);
  probe.load("unit");
  net.advance(1.0);
  EXPECT_EQ(probe.outcomes.back(), std::nullopt);
}

// One scripted viewer and the ending it should produce. A skipAfter of -1 means that the ad has no
// skip button, and closedAt counts seconds from the presentation.
struct ViewerCase {
  const char* name;
  FullScreenKind kind;
  ViewerBehaviour viewer;
  double skipAfter;
  bool rewarded;
  End end;
  double closedAt;
};

class ViewerTest : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(ViewerTest, TheSimulatedViewerEndsTheAdBySettings) {
  const ViewerCase& c = GetParam();
  SimulatedNetworkSettings s = quick();
  s.viewer = c.viewer;
  SimulatedAdNetwork net("Test", s);
  SimulatedAdNetwork::Presentation p;
  p.kind = c.kind;
  p.adUnit = "unit";
  p.closeAfterSeconds = 3;
  p.skipAfterSeconds = c.skipAfter;
  // An interstitial has no countdown to finish, so closing it at the first chance still counts as
  // completed. The other kinds run for 10 seconds, and leaving before that is an early close or a
  // skip.
  p.countdownSeconds = c.kind == FullScreenKind::Interstitial ? 0 : 10;
  bool opened = false;
  bool rewarded = false;
  std::optional<End> end;
  double closedAt = -1;
  SimulatedAdNetwork::PresentationEvents e;
  e.opened = [&] { opened = true; };
  e.rewardEarned = [&] { rewarded = true; };
  e.closed = [&](End how) {
    end = how;
    closedAt = net.now();
  };
  ASSERT_TRUE(net.present(p, e));
  EXPECT_FALSE(net.present(p, {}));  // one full-screen ad at a time
  // Up to 300 steps of 0.1 give the ad 30 seconds, well beyond the longest case of 10.5, and the
  // limit keeps an ad that never closes from hanging the test.
  for (int i = 0; i < 300 && !end; ++i) net.advance(0.1);
  EXPECT_TRUE(opened);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(*end, c.end);
  EXPECT_EQ(rewarded, c.rewarded);
  // The tolerance allows for one step of 0.1 and a little rounding.
  EXPECT_NEAR(closedAt, c.closedAt, 0.11);
  EXPECT_FALSE(net.fullScreenShowing());
}

// The last case has a viewer who wants to skip an ad without a skip button: it falls back to the
// close button at 3 seconds and ends as closed early at 3.5.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, ViewerTest,
    ::testing::Values(
        ViewerCase{"InterstitialWatched", FullScreenKind::Interstitial, ViewerBehaviour::Watch, -1, false, End::Completed, 3.5},
        ViewerCase{"RewardedWatched", FullScreenKind::Rewarded, ViewerBehaviour::Watch, -1, true, End::Completed, 10.5},
        ViewerCase{"RewardedClosedEarly", FullScreenKind::Rewarded, ViewerBehaviour::CloseEarly, -1, false, End::ClosedEarly, 3.5},
        ViewerCase{"VideoSkipped", FullScreenKind::Video, ViewerBehaviour::Skip, 5, false, End::Skipped, 5.5},
        ViewerCase{"NoSkipButtonMeansClose", FullScreenKind::Rewarded, ViewerBehaviour::Skip, -1, false, End::ClosedEarly, 3.5}),
    [](const auto& test) { return std::string(test.param.name); });

// The overlay reads plain state: countdown, buttons; its buttons work only once shown.
TEST(SimulatedAdNetwork, ManualViewerLeavesTheOverlayToItsButtons) {
  SimulatedNetworkSettings s = quick();
  s.viewer = ViewerBehaviour::Manual;
  SimulatedAdNetwork net("Test", s);
  SimulatedAdNetwork::Presentation p;
  p.kind = FullScreenKind::Video;
  p.adUnit = "video";
  // Closing becomes possible only when the countdown ends. At 2 seconds neither button works, from
  // 5 the ad can be skipped, and from 10 it can be closed.
  p.closeAfterSeconds = 10;
  p.skipAfterSeconds = 5;
  p.countdownSeconds = 10;
  std::optional<End> end;
  SimulatedAdNetwork::PresentationEvents e;
  e.closed = [&](End how) { end = how; };
  ASSERT_TRUE(net.present(p, e));

  net.advance(2);
  // The result is a snapshot, so it has to be fetched again after each advance.
  auto screen = net.screen();
  ASSERT_TRUE(screen.fullScreen.has_value());
  EXPECT_EQ(screen.fullScreen->title, "Test Ad");
  EXPECT_EQ(screen.fullScreen->network, "Test");
  EXPECT_NEAR(screen.fullScreen->countdownSeconds, 8, 1e-9);
  EXPECT_FALSE(screen.fullScreen->skipAvailable);
  EXPECT_FALSE(net.pressSkip());
  EXPECT_FALSE(net.pressClose());

  net.advance(60);  // nobody presses anything: it stays up
  screen = net.screen();
  ASSERT_TRUE(screen.fullScreen.has_value());
  EXPECT_TRUE(screen.fullScreen->skipAvailable);
  EXPECT_TRUE(screen.fullScreen->closeAvailable);
  // After 62 seconds the countdown rests at 0 and does not run on below it.
  EXPECT_EQ(screen.fullScreen->countdownSeconds, 0);
  EXPECT_FALSE(end.has_value());

  EXPECT_TRUE(net.pressClose());
  EXPECT_FALSE(end.has_value());  // the ad reacts on the worker, at the next push of time
  net.advance(0);
  // The close was pressed after the full countdown, so it counts as completed and not as an early
  // close.
  EXPECT_EQ(end, End::Completed);
  EXPECT_FALSE(net.screen().fullScreen.has_value());
}

}  // namespace
