#include "app/game_app.h"

#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"
#include "scenes/game_scenes.h"

namespace app {
namespace {

engine::RuntimeOptions runtimeOptions(const CliOptions& o, bool headless) {
  engine::RuntimeOptions r;
  r.headless = headless;
  r.profile = o.profile;
  r.seed = o.seed;
  r.width = o.width;
  r.height = o.height;
  return r;
}

int runScript(const CliOptions& o) {
  engine::Harness harness(scenes::gameScenes(), runtimeOptions(o, o.headless));
  if (!o.scene.empty() ? !harness.load(o.scene) : !harness.load("#0")) {
    std::cerr << "skyramp: cannot load the first scene\n";
    return 2;
  }
  engine::ScriptRunner runner(harness, std::cout, std::cerr);
  if (o.script == "-") return runner.run(std::cin, "<stdin>");
  std::ifstream file(o.script);
  if (!file) {
    std::cerr << "skyramp: cannot open script '" << o.script << "'\n";
    return 2;
  }
  return runner.run(file, o.script);
}

int runHeadless(const CliOptions& o) {
  engine::Runtime runtime(runtimeOptions(o, true), scenes::gameScenes());
  if (!runtime.start(o.scene)) return 2;
  const double seconds = o.duration >= 0 ? o.duration : 10.0;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) runtime.step(1.0 / 60);
  engine::log::info("headless run ended after " + std::to_string(frames) + " frames in scene '" +
                    runtime.world().activeSceneName() + "'");
  return 0;
}

}  // namespace

int runGame(const CliOptions& options) {
  if (!options.script.empty()) return runScript(options);
  return runHeadless(options);
}

}  // namespace app
