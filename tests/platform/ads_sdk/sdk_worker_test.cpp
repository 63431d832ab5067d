#include "platform/ads_sdk/sdk_worker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using platform::SdkWorker;

TEST(SdkWorker, RunsDueTasksInOrderOnItsOwnThreadOnlyWhenTimeIsPushed) {
  SdkWorker worker("test");
  std::vector<std::string> ran;
  std::vector<std::thread::id> threads;
  worker.schedule(2.0, [&] { ran.push_back("b@2"); threads.push_back(std::this_thread::get_id()); });
  worker.schedule(1.0, [&] { ran.push_back("a@1"); threads.push_back(std::this_thread::get_id()); });
  worker.schedule(1.0, [&] { ran.push_back("a2@1"); });
  worker.schedule(5.0, [&] { ran.push_back("late"); });

  worker.advance(0.5);
  EXPECT_TRUE(ran.empty());
  worker.advance(1.6);  // now 2.1
  EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "a2@1", "b@2"}));
  EXPECT_DOUBLE_EQ(worker.now(), 2.1);
  EXPECT_EQ(worker.pendingTasks(), 1u);
  ASSERT_EQ(threads.size(), 2u);
  for (const auto& id : threads) {
    EXPECT_EQ(id, worker.threadId());
    EXPECT_NE(id, std::this_thread::get_id());
  }
}

// A callback that schedules a follow-up (a load that reports, then retries) is caught up with in
// the same advance when the follow-up falls due within it; one that does not stays pending.
TEST(SdkWorker, TasksScheduledByTasksJoinTheSamePassWhenDue) {
  SdkWorker worker("test");
  std::vector<double> at;
  worker.schedule(1.0, [&] {
    at.push_back(worker.now());
    worker.schedule(0.5, [&] { at.push_back(worker.now()); });
    worker.schedule(0, [&] { at.push_back(worker.now()); });
    worker.schedule(9.0, [&] { at.push_back(worker.now()); });
  });
  worker.advance(3.0);
  EXPECT_EQ(at, (std::vector<double>{1.0, 1.0, 1.5}));
  EXPECT_EQ(worker.pendingTasks(), 1u);
}

// Most frames have nothing due: the clock still moves, so later delays count from the new time.
TEST(SdkWorker, AdvancesWithNothingDueMoveTheClockForLaterTasks) {
  SdkWorker worker("test");
  std::vector<double> at;
  for (int i = 0; i < 10; ++i) worker.advance(0.25);
  EXPECT_DOUBLE_EQ(worker.now(), 2.5);
  worker.schedule(1.0, [&] { at.push_back(worker.now()); });
  worker.advance(0.9);
  EXPECT_TRUE(at.empty());
  worker.advance(0.2);
  EXPECT_EQ(at, (std::vector<double>{3.5}));
  EXPECT_DOUBLE_EQ(worker.now(), 3.6);
}

TEST(SdkWorker, TimeCanBePushedFromAnotherThreadAndPendingTasksDieWithTheWorker) {
  int ran = 0;
  {
    SdkWorker worker("test");
    worker.schedule(1.0, [&] { ++ran; });
    worker.schedule(100.0, [&] { ++ran; });
    std::thread pusher([&] { worker.advance(1.0); });
    pusher.join();
    EXPECT_EQ(ran, 1);
  }
  EXPECT_EQ(ran, 1);  // the far task was dropped, not run, when the worker was joined
}

}  // namespace
