/*
 * In Thread mode jobs queue under one mutex and run in posting order on a single thread, which
 * gives the mutex up while a job runs, so a job may itself post.
 */
#include "platform/games_service/request_worker.h"

namespace platform {

RequestWorker::RequestWorker(Mode mode) : mode_(mode) {
  if (mode_ == Mode::Thread) thread_ = std::thread([this] { run(); });
}

RequestWorker::~RequestWorker() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RequestWorker::post(std::function<void()> job) {
  if (mode_ == Mode::Inline) {
    if (job) job();
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RequestWorker::waitIdle() {
  if (mode_ == Mode::Inline) return;
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RequestWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping alone does not end the loop: with two jobs still queued, both run before the empty
    // queue breaks it.
    if (jobs_.empty()) break;  // stopping, and nothing left to finish
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before unlocking, so waitIdle cannot take an empty queue for idleness while the last job
    // still runs.
    busy_ = true;
    lock.unlock();
    if (job) job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace platform
