#pragma once
// Counts one pending retry or reload wait for the debug overlay for as long as the wait's
// routine exists: the count drops when the routine ends, run out or killed with its object.
#include <memory>

namespace Ostrel {

class PendingWaitTicket {
 public:
  explicit PendingWaitTicket(const std::shared_ptr<int>& counter) : counter_(counter) {
    if (counter) ++*counter;
  }
  PendingWaitTicket(PendingWaitTicket&& other) noexcept : counter_(std::move(other.counter_)) { other.counter_.reset(); }
  PendingWaitTicket& operator=(PendingWaitTicket&&) = delete;
  PendingWaitTicket(const PendingWaitTicket&) = delete;
  PendingWaitTicket& operator=(const PendingWaitTicket&) = delete;
  ~PendingWaitTicket() {
    if (const auto c = counter_.lock()) --*c;
  }

 private:
  std::weak_ptr<int> counter_;
};

}  // namespace Ostrel
