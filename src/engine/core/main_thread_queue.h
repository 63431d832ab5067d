#pragma once
// Work handed to the frame loop from other threads (SDK and network callbacks). Any
// thread may post; the World drains the queue once per frame on its own thread, so game code
// never runs off the frame loop and nothing in the game needs a lock.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void post(std::function<void()> work) {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
  }
  // Runs everything posted so far; work posted while draining waits for the next drain.
  void drain() {
    std::vector<std::function<void()>> batch;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& work : batch)
      if (work) work();
  }
  size_t pending() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
