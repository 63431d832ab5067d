/*
 * Tests an ads SDK that reports through listener objects: initialisation, loading a placement, and
 * showing it to the end or until it is skipped. A placement has to be loaded after initialisation
 * and before each show, and the tests break that order on purpose to see the error codes. One
 * recorder usually plays all the listener roles, and the simulated network's advance supplies the
 * time.
 */
#include "platform/ads_sdk/tamsel_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads_sdk/simulated_ad_network.h"

namespace {

using platform::SimulatedNetworkSettings;
using platform::TamselInitializationError;
using platform::TamselLoadError;
using platform::TamselSdk;
using platform::TamselShowCompletionState;
using platform::TamselShowError;

// Records every listener call as a line.
struct Recorder final : platform::TamselInitializationListener,
                        platform::TamselLoadListener,
                        platform::TamselShowListener {
  // A single list for the three listener roles keeps the order of calls across them, which the
  // tests compare as a whole.
  std::vector<std::string> calls;
  void onInitializationComplete() override { calls.push_back("init complete"); }
  // The message text is ignored here and in the other failure calls, so the tests fix the error
  // codes but not the wording.
  void onInitializationFailed(TamselInitializationError e, const std::string&) override {
    calls.push_back("init failed " + std::string(toString(e)));
  }
  void onAdLoaded(const std::string& p) override { calls.push_back("loaded " + p); }
  void onAdFailedToLoad(const std::string& p, TamselLoadError e, const std::string&) override {
    calls.push_back("load failed " + p + " " + std::string(toString(e)));
  }
  void onShowFailure(const std::string& p, TamselShowError e, const std::string&) override {
    calls.push_back("show failed " + p + " " + std::string(toString(e)));
  }
  void onShowStart(const std::string& p) override { calls.push_back("start " + p); }
  void onShowClick(const std::string& p) override { calls.push_back("click " + p); }
  void onShowComplete(const std::string& p, TamselShowCompletionState s) override {
    calls.push_back("complete " + p + " " + std::string(toString(s)));
  }
};

// With no reaction time, a skipping viewer leaves at 5 seconds and a watching one finishes at 10.
SimulatedNetworkSettings quick() {
  SimulatedNetworkSettings s;
  s.initDelaySeconds = 0.5;
  s.loadLatencySeconds = 1.0;
  s.videoSeconds = 10;
  s.skipAfterSeconds = 5;
  s.viewerReactionSeconds = 0;
  return s;
}

TEST(TamselSdk, InitialisationFailsThenSucceedsAndNothingLoadsBeforeIt) {
  SimulatedNetworkSettings s = quick();
  s.initFailures = 1;
  TamselSdk sdk(s);
  auto rec = std::make_shared<Recorder>();
  sdk.load("video", rec);
  sdk.initialize("", false, true, rec);
  // Meets the one configured failure and ends with INTERNAL_ERROR. The call before it was refused
  // for its argument and did not use that failure up, so it is the third call that succeeds.
  sdk.initialize("app", false, true, rec);
  sdk.network().advance(1.0);
  sdk.initialize("app", false, true, rec);
  sdk.network().advance(1.0);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"load failed video INITIALIZE_FAILED", "init failed INVALID_ARGUMENT",
                                                  "init failed INTERNAL_ERROR", "init complete"}));
  EXPECT_TRUE(sdk.isInitialized());
}

TEST(TamselSdk, APlacementIsReadyUntilShownAndTheVideoEndsCompletedOrSkipped) {
  TamselSdk sdk(quick());
  auto rec = std::make_shared<Recorder>();
  sdk.initialize("app", false, true, rec);
  sdk.network().advance(1.0);
  // Nothing is loaded yet, so this show fails with NOT_READY and leaves the later load unaffected.
  sdk.show("rewardedVideo", rec);
  sdk.load("rewardedVideo", rec);
  sdk.network().advance(1.0);
  EXPECT_TRUE(sdk.isReady("rewardedVideo"));
  // Readiness belongs to a placement, so loading one does not make the other ready.
  EXPECT_FALSE(sdk.isReady("video"));

  sdk.show("rewardedVideo", rec);
  // The show uses up the load immediately, before time advances, and this is why the second half
  // of the test loads again.
  EXPECT_FALSE(sdk.isReady("rewardedVideo"));
  sdk.network().advance(11);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"init complete", "show failed rewardedVideo NOT_READY",
                                                  "loaded rewardedVideo", "start rewardedVideo",
                                                  "complete rewardedVideo COMPLETED"}));

  SimulatedNetworkSettings skipper = quick();
  skipper.viewer = platform::ViewerBehaviour::Skip;
  // New settings apply to the running SDK, so the same instance can be given a different viewer
  // without another initialisation.
  sdk.network().setSettings(skipper);
  sdk.load("rewardedVideo", rec);
  sdk.network().advance(1.0);
  rec->calls.clear();
  sdk.show("rewardedVideo", rec);
  // Six seconds is past the skip at 5 but short of the 10 second video, so the ad cannot have
  // ended by completing.
  sdk.network().advance(6);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"start rewardedVideo", "complete rewardedVideo SKIPPED"}));
}

TEST(TamselSdk, AListenerThatIsGoneHearsNothing) {
  TamselSdk sdk(quick());
  auto rec = std::make_shared<Recorder>();
  // Watches the recorder without keeping it alive, so after the reset below the test holds no
  // ownership of it.
  std::weak_ptr<Recorder> watch = rec;
  sdk.initialize("app", false, true, rec);
  rec.reset();
  sdk.network().advance(1.0);
  // Initialisation finishes even though nobody is left to be told, and the expired pointer shows
  // that the SDK does not keep the listener alive.
  EXPECT_TRUE(sdk.isInitialized());
  EXPECT_TRUE(watch.expired());
}

}  // namespace
