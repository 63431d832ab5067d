#pragma once
// A pending operation of the review service: finishes once, with a result or a non-zero error
// code. Lives on the frame loop; a routine waits for it frame by frame (while (!op->done()) co_await NextFrame{};).
#include <utility>

#include "platform/review/review_settings.h"

namespace platform {

template <class T>
class ReviewOperation {
 public:
  bool done() const { return done_; }
  int error() const { return error_; }
  const T& result() const { return result_; }

  void succeed(T result) {
    if (done_) return;
    result_ = std::move(result);
    done_ = true;
  }
  void fail(int error) {
    if (done_) return;
    error_ = error == review_error::kNone ? review_error::kInternalError : error;
    done_ = true;
  }

 private:
  bool done_ = false;
  int error_ = review_error::kNone;
  T result_{};
};

// The token a successful request yields and a launch takes.
struct ReviewInfo {
  unsigned long long token = 0;  // 0: none
};

// What a finished launch yields: nothing beyond "no error".
struct ReviewFlowDone {};

}  // namespace platform
