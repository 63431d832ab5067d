/*
 * Holds the stop signal in one atomic, where 0 means no request.
 */
#include "engine/core/stop_request.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");
}  // namespace

void requestStop(int signal) noexcept {
  int none = 0;
  // Swaps only from 0: SIGINT (2) after SIGTERM (15) leaves 15.
  requested.compare_exchange_strong(none, signal);
}

int stopRequested() noexcept { return requested.load(); }

void clearStopRequest() noexcept { requested.store(0); }

}  // namespace engine
