#include "app/frame_loop.h"

namespace app {

int runFrames(std::unique_ptr<FrameLoop> loop) {
  while (loop->tick()) {
  }
  return loop->exitCode();
}

}  // namespace app
