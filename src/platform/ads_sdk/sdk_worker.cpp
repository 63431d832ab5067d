#include "platform/ads_sdk/sdk_worker.h"

#include <algorithm>
#include <cassert>

namespace platform {

SdkWorker::SdkWorker(std::string name) : name_(std::move(name)), thread_([this] { run(); }) {}

SdkWorker::~SdkWorker() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SdkWorker::schedule(double delaySeconds, std::function<void()> task) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const double due = now_ + std::max(0.0, delaySeconds);
    tasks_.emplace(Key{due, nextSequence_++}, std::move(task));
  }
  wake_.notify_all();
}

void SdkWorker::advance(double seconds) {
  assert(std::this_thread::get_id() != thread_.get_id() && "advance() from the worker would wait for itself");
  std::unique_lock<std::mutex> lock(mutex_);
  target_ += std::max(0.0, seconds);
  // Nothing falls due and the worker is idle: its clock moves here, without a round trip to the
  // thread that would only find nothing to do (most frames).
  if (finished_ == requested_ && (tasks_.empty() || tasks_.begin()->first.first > target_)) {
    now_ = std::max(now_, target_);
    return;
  }
  const uint64_t ticket = ++requested_;
  wake_.notify_all();
  idle_.wait(lock, [&] { return finished_ >= ticket || stopping_; });
}

double SdkWorker::now() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

size_t SdkWorker::pendingTasks() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.size();
}

void SdkWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || finished_ < requested_; });
    if (stopping_) break;
    const uint64_t catchingUpTo = requested_;
    // Due tasks in order; a task may schedule more, which join the same pass when due.
    while (!tasks_.empty() && tasks_.begin()->first.first <= target_ && !stopping_) {
      std::function<void()> task;
      {
        auto node = tasks_.extract(tasks_.begin());
        now_ = std::max(now_, node.key().first);
        task = std::move(node.mapped());
      }
      lock.unlock();
      task();
      task = nullptr;  // its captures are released before the lock is taken again
      lock.lock();
    }
    now_ = std::max(now_, target_);
    finished_ = catchingUpTo;
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace platform
