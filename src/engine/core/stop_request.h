#pragma once
// A request from outside to end the run (SIGTERM, SIGINT): set from a signal handler, read by the
// frame loops and the script runner, which stop at the end of the frame so the profile is saved.
namespace engine {

// Safe to call from a signal handler; the first request wins.
void requestStop(int signal) noexcept;
// The signal that asked the run to end, or 0.
int stopRequested() noexcept;
// Tests only: forget an earlier request.
void clearStopRequest() noexcept;

}  // namespace engine
