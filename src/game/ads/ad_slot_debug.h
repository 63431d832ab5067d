#pragma once
// One ad slot's state as the debug overlay shows it.
#include <string>

namespace Ostrel {

struct AdSlotDebug {
  std::string name;
  bool loaded = false;
  bool showing = false;
  int retryCounter = 0;  // consecutive failures counted towards the retry limit
  int pendingWaits = 0;  // retry or reload waits not yet run out
};

}  // namespace Ostrel
