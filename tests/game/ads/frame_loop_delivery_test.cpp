// SDK callbacks come on the SDK's worker thread; they must reach the ad handlers only on the
// frame loop. Here the SDKs' time is pushed from a third thread, so the callbacks fire while the
// frame loop stands still, and the payout is watched through the profile store's writes.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/ads_fixture.h"
#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace {

using ads_test::AdsFixture;
using ads_test::contains;

// Records the thread of every save.
class ThreadRecordingBackend final : public engine::PrefBackend {
 public:
  explicit ThreadRecordingBackend(std::shared_ptr<std::vector<std::thread::id>> threads) : threads_(std::move(threads)) {}
  bool save(std::string_view, const engine::PrefValue&) override {
    threads_->push_back(std::this_thread::get_id());
    return true;
  }
  bool persistent() const override { return false; }

 private:
  std::shared_ptr<std::vector<std::thread::id>> threads_;
};

// Pushes an SDK's simulated time from a thread of its own, as a device's SDK runs on its own.
void pushFromAnotherThread(platform::SimulatedAdNetwork& network, double seconds, std::thread::id& pusher) {
  std::thread t([&] {
    pusher = std::this_thread::get_id();
    network.advance(seconds);
  });
  t.join();
}

TEST(FrameLoopDelivery, ARewardDeliveredOnTheSdkThreadIsPaidOnTheFrameLoop) {
  AdsFixture f;
  auto& h = f.start();
  auto saves = std::make_shared<std::vector<std::thread::id>>();
  h.world().setService(std::make_shared<engine::PrefStore>(std::make_unique<ThreadRecordingBackend>(saves)));
  h.waitReal(1);
  f.rewards().RewardType = 2;
  f.rewards().is5000 = 1;
  ASSERT_TRUE(f.admob().ShowRewardedAd());
  h.frames(2);
  f.log();

  std::thread::id pusher;
  pushFromAnotherThread(f.admobNet(), 5.0, pusher);  // countdown over, reward earned, ad closed
  EXPECT_FALSE(f.admobNet().fullScreenShowing());
  EXPECT_GT(h.world().mainThread().pending(), 0u);
  EXPECT_TRUE(f.log().empty()) << "nothing of the game ran on the SDK's thread";
  EXPECT_TRUE(saves->empty());
  EXPECT_TRUE(f.admob().debugSlots()[4].showing);

  h.frames(1);
  const auto lines = f.log();
  EXPECT_TRUE(contains(lines, "ADMOB Rewarded_AllECPM OnUserEarnedReward: 10"));
  EXPECT_TRUE(contains(lines, "ADMOB Rewarded_AllECPM Closed"));
  EXPECT_EQ(h.prefs().getInt(game::profile::kAdsIncrement5000), 1);
  ASSERT_EQ(saves->size(), 1u);
  EXPECT_EQ(saves->front(), std::this_thread::get_id());
  EXPECT_NE(saves->front(), f.admobNet().workerThreadId());
  EXPECT_NE(saves->front(), pusher);
}

TEST(FrameLoopDelivery, TheSecondNetworksListenerCallsWaitForTheFrameLoop) {
  AdsFixture f;
  auto& h = f.start();
  std::thread::id pusher;
  pushFromAnotherThread(f.tamselNet(), 1.0, pusher);  // initialised, both placements loaded
  EXPECT_TRUE(f.tamselSdk().isInitialized());
  EXPECT_TRUE(f.logWith("Tamsel").empty());

  h.frames(1);
  EXPECT_EQ(f.logWith("Tamsel"), (std::vector<std::string>{"Tamsel Ads initialization completed."}));
  pushFromAnotherThread(f.tamselNet(), 1.0, pusher);
  EXPECT_TRUE(f.logWith("Tamsel").empty());
  h.frames(1);
  EXPECT_EQ(f.logWith("Tamsel"),
            (std::vector<std::string>{"Tamsel Ads Loaded: video", "Tamsel Ads Loaded: rewardedVideo"}));
}

// A callback that arrives after its handler is gone finds nothing to run on.
TEST(FrameLoopDelivery, ACallbackForADestroyedHandlerIsDropped) {
  AdsFixture f;
  auto& h = f.start();
  h.world().destroy(f.facade().gameObject());
  h.frames(1);  // swept; the SDKs' initialisation still completes later
  h.waitReal(2);
  EXPECT_TRUE(f.logWith("Tamsel Ads initialization").empty());
  EXPECT_TRUE(f.logWith("ADMOB").empty());
}

}  // namespace
