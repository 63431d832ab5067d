#include <emscripten.h>

#include <exception>
#include <string>

#include "app/frame_loop.h"
#include "app/page_probe.h"
#include "engine/core/log.h"

namespace app {
namespace {

void tickInPage(void* arg) {
  auto* loop = static_cast<FrameLoop*>(arg);
  try {
    if (loop->tick()) return;
  } catch (const std::exception& e) {
    // On the desktop this ends the process with its message; here the page must say it.
    engine::log::error(std::string("the game stopped: ") + e.what());
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.onAbort) Module.onAbort(UTF8ToString($0)); }, e.what());
    return;
  }
  // The game ended (the exit button, a time limit): the page stops calling, the profile closes
  // and is saved, and the page says how to play again.
  emscripten_cancel_main_loop();
  const int code = loop->exitCode();
  setProbedLoop(nullptr);
  delete loop;
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, code);
}

}  // namespace

int runFrames(std::unique_ptr<FrameLoop> loop) {
  if (!loop->windowed()) {
    // Headless (the demo under Node) nothing waits for the page: the same loop as the desktop.
    while (loop->tick()) {
    }
    return loop->exitCode();
  }
  // The browser calls the loop once per displayed frame and paces it; main never returns, so
  // the loop lives on the heap, owned from here by the page's callback.
  setProbedLoop(loop.get());
  emscripten_set_main_loop_arg(&tickInPage, loop.release(), 0, 1);
  return 0;  // not reached
}

}  // namespace app
