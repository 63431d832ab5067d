#pragma once
// The game's own loop, one frame per tick(): real time in the window, a simulated clock headless.
// Its state lives in this object, so the desktop can call tick() in a while loop and the browser
// can hand it to the page's frame callback after main has returned.
#include <memory>
#include <optional>

#include "app/cli_options.h"
#include "engine/core/clock.h"

namespace engine {
class Runtime;
}
#include "scenes/data/assets_check.h"

namespace app {

struct DevTools;

class FrameLoop {
 public:
  FrameLoop(const CliOptions& options, scenes::data::CheckedAssets checked);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Builds the engine and the first scene; an exit code when the game cannot start.
  std::optional<int> start();
  // One frame; false once the loop is over (quit, time limit, screenshot, the demo's finish).
  bool tick();
  int exitCode() const { return exitCode_; }
  engine::Runtime& runtime() { return *runtime_; }
  bool windowed() const { return windowed_; }

 private:
  void finish();  // the loop ran to an end: the closing line and the exit code

  CliOptions options_;
  scenes::data::CheckedAssets checked_;  // the data files read at start, kept for the run
  std::unique_ptr<engine::Runtime> runtime_;
  std::shared_ptr<DevTools> tools_;  // kept for the loop's life
  bool windowed_ = false;
  bool demo_ = false;  // the headless demo: the autopilot drives the selected racing level to its finish
  double limit_ = -1;
  engine::SteadyClock clock_;
  double last_ = 0;
  double elapsed_ = 0;
  bool firstFrame_ = true;
  bool done_ = false;
  int exitCode_ = 0;
};

// Runs the loop to its end (the desktop), or hands it to the page and returns at once (the
// browser, where the page's frames call tick()).
int runFrames(std::unique_ptr<FrameLoop> loop);

}  // namespace app
