#include "app/stop_signals.h"

#include <signal.h>

#include "engine/core/stop_request.h"

namespace app {
namespace {

void onStopSignal(int signal) { engine::requestStop(signal); }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a script read from standard input wakes from its wait for the next line.
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int stopSignalExitCode() {
  const int signal = engine::stopRequested();
  return signal != 0 ? 128 + signal : 0;
}

}  // namespace app
