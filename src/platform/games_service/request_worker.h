#pragma once
// Runs a client's requests one after another on its own worker thread, as a real SDK does, so
// completion callbacks arrive off the frame loop. Inline mode runs each request at once on the
// caller's thread, for replayable headless runs.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class RequestWorker {
 public:
  enum class Mode { Thread, Inline };

  explicit RequestWorker(Mode mode);
  RequestWorker(const RequestWorker&) = delete;
  RequestWorker& operator=(const RequestWorker&) = delete;
  // Finishes the requests already queued (their saves matter), then joins.
  ~RequestWorker();

  void post(std::function<void()> job);
  // Blocks until every request posted so far has run, callbacks included.
  void waitIdle();

 private:
  void run();

  Mode mode_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: started once everything above exists
};

}  // namespace platform
