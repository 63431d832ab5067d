#include "app/frame_loop.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

#include "app/dev_tools.h"
#include "app/game_app.h"
#include "app/stop_signals.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/garage/upgarde_prefrence_setter.h"
#include "game/level/game_play_controller.h"
#include "game/navigation/scene_names.h"
#include "platform/device/device_services.h"
#include "platform/overlays/service_overlays.h"
#include "scenes/autoplay.h"
#include "scenes/data/kept_files.h"
#include "scenes/game_scenes.h"

namespace app {

FrameLoop::FrameLoop(const CliOptions& options, scenes::data::CheckedAssets checked)
    : options_(options), checked_(std::move(checked)) {}

FrameLoop::~FrameLoop() = default;

std::optional<int> FrameLoop::start() {
  const CliOptions& o = options_;
  runtime_ = std::make_unique<engine::Runtime>(runtimeOptions(o, o.headless), scenes::gameScenes());
  engine::Runtime& runtime = *runtime_;
  if (const int refused = refuseUnusableProfile(runtime, o)) return refused;
  scenes::data::keepCheckedFiles(runtime.world(), checked_);
  installDeviceServices(runtime, o);
  if (runtime.windowed()) platform::installServiceOverlays(runtime.world());
  tools_ = installDevTools(runtime.world());
  windowed_ = runtime.windowed();
  demo_ = !windowed_;
  std::string scene = o.scene;
  // The demo, and --autoplay in the window, go straight to the selected racing level.
  if ((demo_ || o.autoplay) && scene.empty()) scene = game::nav::kRacingLevels;
  scenes::enableAutoplay(o.autoplay || demo_);
  // A demo that starts straight in a level still needs the first-run car stats the main screen
  // would have written.
  if (demo_ || o.autoplay) runtime.world().createObject("FirstRunStats").addComponent<game::UpgardePrefrenceSetter>();
  installStopSignals();
  if (!runtime.start(scene)) return 2;
  limit_ = o.duration >= 0 ? o.duration : (windowed_ ? -1.0 : 120.0);
  last_ = clock_.now();
  return std::nullopt;
}

void FrameLoop::finish() {
  done_ = true;
  engine::log::info("ran " + std::to_string(runtime_->world().time().frameCount) + " frames, ending in scene '" +
                    runtime_->world().activeSceneName() + "'");
  exitCode_ = stopSignalExitCode();
  if (exitCode_ != 0) return;
  // The run ended (its duration, the demo's finish, the window closed) before the picture was due.
  if (!options_.screenshot.empty()) {
    std::cerr << "skyramp: no screenshot written to " << options_.screenshot << ": the run ended after " << elapsed_
              << " s, before the screenshot delay of " << options_.screenshotDelay << " s\n";
    exitCode_ = 1;
  }
}

bool FrameLoop::tick() {
  if (done_) return false;
  engine::Runtime& runtime = *runtime_;
  double dt = 1.0 / 60;
  if (windowed_) {
    const double now = clock_.now();
    dt = std::min(0.25, now - last_);
    last_ = now;
  }
  runtime.step(dt);
  if (firstFrame_) logFirstFrame(windowed_);
  firstFrame_ = false;
  elapsed_ += dt;
  const auto* device = runtime.world().service<platform::DeviceServices>();
  if (runtime.quitRequested() || stopSignalExitCode() != 0 || (device && device->quitRequested())) {
    finish();
    return false;
  }
  if (!options_.screenshot.empty() && elapsed_ >= options_.screenshotDelay) {
    // As before: a screenshot run ends without the closing line.
    done_ = true;
    exitCode_ = runtime.screenshot(screenshotPath(options_, options_.screenshot)) ? 0 : 1;
    return false;
  }
  if (limit_ >= 0 && elapsed_ >= limit_) {
    finish();
    return false;
  }
  if (demo_) {
    const game::GamePlayController* level = game::GamePlayController::instance.get();
    if (level != nullptr && level->isWin && !level->istimerRuning) {
      // The demo's result is its output, on stdout where its callers read it; the log keeps it too.
      const std::string finished = "autoplay demo: finished the level in " + std::to_string(level->timer) + " s";
      std::cout << finished << std::endl;
      engine::log::info(finished);
      finish();
      return false;
    }
  }
  return true;
}

}  // namespace app
