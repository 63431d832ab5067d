#pragma once
// The thread a simulated ad SDK delivers its callbacks on, with its own timer queue on simulated
// time. Nothing runs by itself: time moves only when someone pushes it with advance() (the frame
// loop once per frame, or a test), and advance() returns once every task that fell due has run.
// So the SDK behaves like a real one (callbacks off the caller's thread, after delays) while runs
// and tests stay deterministic and never sleep. An advance with nothing due does not wake the
// thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

class SdkWorker {
 public:
  explicit SdkWorker(std::string name);
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;
  // Stops and joins the thread; tasks not yet due are dropped.
  ~SdkWorker();

  // Runs task on the worker once delaySeconds of simulated time have passed (0: at the next
  // advance). Any thread may call, the worker's own tasks included.
  void schedule(double delaySeconds, std::function<void()> task);

  // Moves simulated time on and waits until every task due by then has run, tasks scheduled by
  // those tasks included, in due order. Call from any thread but the worker's own.
  void advance(double seconds);

  double now() const;
  std::thread::id threadId() const { return thread_.get_id(); }
  const std::string& name() const { return name_; }
  size_t pendingTasks() const;

 private:
  void run();

  using Key = std::pair<double, uint64_t>;  // due time, then scheduling order
  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<Key, std::function<void()>> tasks_;
  uint64_t nextSequence_ = 0;
  double now_ = 0;
  double target_ = 0;
  uint64_t requested_ = 0;  // advance() calls so far
  uint64_t finished_ = 0;   // advance() calls the worker has caught up with
  bool stopping_ = false;
  std::thread thread_;      // last: starts after everything above exists
};

}  // namespace platform
