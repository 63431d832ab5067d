/*
 * Steps a World in frames of 1/60 second and checks what happens on its game clock and its real
 * clock. Most tests attach a Waiter, start its coroutines or schedule callbacks on it, call
 * advance, then compare counters or the order of names in fired. The others cover focus loss, time
 * scaling, seeded random numbers and work posted from other threads. Time passes only through
 * frame calls, so results do not depend on how fast the machine runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/focus_watch.h"
#include "engine/core/world.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::World;

// The step counters rise after a wait ends, so they tell how far a coroutine has got. Callbacks
// append to fired, which records their order as well as their number.
class Waiter : public Component {
 public:
  int gameSteps = 0;
  int realSteps = 0;
  int frames = 0;
  std::vector<std::string> fired;

  Routine GameWait() {
    co_await engine::WaitSeconds{1};
    ++gameSteps;
    co_await engine::WaitSeconds{1};
    ++gameSteps;
  }
  Routine RealWait() {
    co_await engine::WaitRealSeconds{6};
    ++realSteps;
  }
  // This loop has no end of its own, so it runs until its owner is hidden or destroyed. It counts
  // before waiting, which makes the count 1 as soon as it starts.
  Routine EveryFrame() {
    for (;;) {
      ++frames;
      co_await engine::NextFrame{};
    }
  }
};

void advance(World& w, double seconds) {
  // Adding 0.5 rounds to the nearest whole frame, so a product just under an integer does not lose
  // one. For example, 1.05 seconds gives 63 frames and 0.2 gives 12.
  const int n = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < n; ++i) w.frame(1.0 / 60);
}

TEST(TimingTest, GameTimeStallsAtScaleZeroWhileRealTimeGoesOn) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  w.startRoutine(w.GameWait());
  w.startRoutine(w.RealWait());
  w.invoke("ShowClaimPanel", 2.0f, [&] { w.fired.push_back("ShowClaimPanel"); });
  world.setTimeScale(0);
  // Seven real seconds outlast the 6-second real wait, while game time stays at 0 and leaves the
  // 1-second wait and the 2-second invoke pending.
  advance(world, 7);
  EXPECT_EQ(w.gameSteps, 0);
  EXPECT_TRUE(w.fired.empty());
  EXPECT_TRUE(w.isInvoking("ShowClaimPanel"));
  EXPECT_EQ(w.realSteps, 1);
  EXPECT_DOUBLE_EQ(world.time().time, 0.0);

  world.setTimeScale(1);
  // The extra 0.05 is three spare frames, so rounding in the summed frame times cannot hold the
  // 1-second wait back. They also cover the second wait, which starts when the first one ends.
  advance(world, 1.05);
  EXPECT_EQ(w.gameSteps, 1);
  advance(world, 1.0);
  EXPECT_EQ(w.gameSteps, 2);
  EXPECT_EQ(w.fired, std::vector<std::string>{"ShowClaimPanel"});
  EXPECT_FALSE(w.isInvoking());
}

TEST(TimingTest, ARealTimeInvokeFallsDueWhileTheWorldStandsStill) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  w.invoke("FailDelay", 1.0f, [&] { w.fired.push_back("FailDelay"); });
  w.invokeRealtime("PauseDelay", 3.0f, [&] { w.fired.push_back("PauseDelay"); });
  world.setTimeScale(0);
  // This is 174 frames, or 2.9 real seconds, just short of the 3-second delay. The next 12 frames
  // bring it to 3.1. FailDelay is shorter but runs on game time, so it fires last.
  advance(world, 2.9);
  EXPECT_TRUE(w.fired.empty());
  EXPECT_TRUE(w.isInvoking("PauseDelay"));
  advance(world, 0.2);
  EXPECT_EQ(w.fired, std::vector<std::string>{"PauseDelay"});
  world.setTimeScale(1);
  advance(world, 1.05);
  EXPECT_EQ(w.fired, (std::vector<std::string>{"PauseDelay", "FailDelay"}));
}

TEST(TimingTest, AFocusWatchTellsEachLossOnceEvenIfFocusCameBackInTheSameFrame) {
  World world;
  engine::FocusWatch watch;
  watch.start(world);
  EXPECT_FALSE(watch.lost(world));
  world.setFocused(false);
  // Focus is already back when the watch is asked, so it has to remember the loss and not just
  // look at the current state. Asking once uses the report up.
  world.setFocused(true);
  EXPECT_TRUE(watch.lost(world));
  EXPECT_FALSE(watch.lost(world));
  world.setFocused(false);
  world.setFocused(false);
  EXPECT_TRUE(watch.lost(world));
  engine::FocusWatch late;  // started while the game is in the background
  late.start(world);
  EXPECT_TRUE(late.lost(world));
}

TEST(TimingTest, SlowMotionScalesGameTimeAndFixedSteps) {
  World world;
  world.setTimeScale(0.2f);
  advance(world, 1.0);
  EXPECT_NEAR(world.time().time, 0.2, 1e-4);
  // fixedTime moves in whole steps and can differ from game time by part of one, hence the wider
  // tolerance.
  EXPECT_NEAR(world.time().fixedTime, 0.2, 1.0 / 120);
  EXPECT_NEAR(world.time().unscaledTime, 1.0, 1e-4);
}

TEST(TimingTest, InvokesRunInDueOrderAndCanBeCancelled) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  // B and C are due together and must run in the order they were scheduled. Chain runs at about
  // 0.3 and its zero-delay Next follows before 0.5, giving A, Next, B, C.
  w.invoke("B", 0.5f, [&] { w.fired.push_back("B"); });
  w.invoke("A", 0.25f, [&] { w.fired.push_back("A"); });
  w.invoke("C", 0.5f, [&] { w.fired.push_back("C"); });
  w.invoke("Gone", 0.1f, [&] { w.fired.push_back("Gone"); });
  w.cancelInvoke("Gone");
  // An invoke may schedule another, even one due at once.
  w.invoke("Chain", 0.3f, [&] { w.invoke("Next", 0.0f, [&] { w.fired.push_back("Next"); }); });
  advance(world, 1.0);
  EXPECT_EQ(w.fired, (std::vector<std::string>{"A", "Next", "B", "C"}));
}

TEST(TimingTest, RepeatingInvokeRepeats) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  int n = 0;
  w.invokeRepeating("Tick", 0.5f, 0.5f, [&] { ++n; });
  // The calls fall due at 0.5, 1.0, 1.5 and 2.0 seconds. The 121 frames end just after the fourth
  // and well before a fifth.
  advance(world, 2.02);
  EXPECT_EQ(n, 4);
}

TEST(TimingTest, DestroyingTheOwnerEndsRoutinesAndInvokes) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  // The counter is a local because w must not be touched once its object has been destroyed.
  int fired = 0;
  w.startRoutine(w.GameWait());
  w.startRoutine(w.EveryFrame());
  w.invoke("Later", 1.0f, [&] { ++fired; });
  advance(world, 0.1);
  world.destroy(w.gameObject());
  advance(world, 3);  // under the sanitizer this would catch a resume into freed memory
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(TimingTest, HidingTheObjectStopsRoutinesButNotInvokes) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  int fired = 0;
  w.startRoutine(w.EveryFrame());
  w.invoke("Later", 0.5f, [&] { ++fired; });
  advance(world, 0.1);
  const int framesBefore = w.frames;
  w.gameObject().setActive(false);
  advance(world, 1);
  // The hidden object still exists, so w can be read. Its coroutine has ended, not paused, as
  // runningRoutines shows, yet the invoke due at 0.5 fires while it is inactive.
  EXPECT_EQ(w.frames, framesBefore);
  EXPECT_EQ(w.runningRoutines(), 0u);
  EXPECT_EQ(fired, 1);
}

TEST(TimingTest, NextFrameResumesOncePerFrame) {
  World world;
  auto& w = world.createObject("w").addComponent<Waiter>();
  w.startRoutine(w.EveryFrame());
  EXPECT_EQ(w.frames, 1);  // runs to its first wait at once
  advance(world, 10.0 / 60);
  EXPECT_EQ(w.frames, 11);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    // Both generators must be drawn from in the same order to stay in step. The integer range
    // excludes its upper end, while the float check allows it.
    const int x = a.range(0, 3);
    EXPECT_EQ(x, b.range(0, 3));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 3);
    const float f = a.range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.range(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty range gives back its lower end.
  EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace

namespace {

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnTheFrameLoop) {
  World world;
  std::vector<int> seen;
  const auto loop = std::this_thread::get_id();
  bool allOnLoop = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&world, &seen, &allOnLoop, loop, t] {
      for (int i = 0; i < 50; ++i)
        world.mainThread().post([&seen, &allOnLoop, loop, t] {
          allOnLoop = allOnLoop && std::this_thread::get_id() == loop;
          seen.push_back(t);
        });
    });
  // Joining first makes sure all 200 posts are queued, so a single frame must drain them all.
  for (auto& w : workers) w.join();
  EXPECT_TRUE(seen.empty());  // nothing runs until the frame drains the queue
  world.frame(1.0 / 60);
  // Neither seen nor allOnLoop has a lock. That holds as long as the posted work runs on the
  // thread calling frame, which allOnLoop checks.
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_TRUE(allOnLoop);
}

}  // namespace
