/*
 * Blocks its caller, ticking and pacing frames until the loop ends.
 */
#include "app/frame_loop.h"

#include "engine/runtime/runtime.h"

namespace app {

int runFrames(std::unique_ptr<FrameLoop> loop) {
  while (loop->tick()) loop->runtime().waitForNextFrame();
  // The code is copied out before the loop is destroyed.
  return loop->exitCode();
}

}  // namespace app
