#pragma once
// Tells a component, once, that the application's focus went since it last looked: the way play
// pauses when the window is put away. Counting losses, not reading the flag, keeps a loss that
// came back within one frame.
#include <cstdint>

#include "engine/core/world.h"

namespace engine {

class FocusWatch {
 public:
  // From now on; a game already in the background counts as one loss still to tell.
  void start(const World& world) { seen_ = world.focusLosses() - (world.focused() ? 0 : 1); }
  // True once for every span of losses since the last call.
  bool lost(const World& world) {
    const uint64_t losses = world.focusLosses();
    const bool went = losses != seen_;
    seen_ = losses;
    return went;
  }

 private:
  uint64_t seen_ = 0;
};

}  // namespace engine
