// Load time of each of the game's nine scenes, from the load request to the end of the scene's
// first frame (components start on it): headless, and in a 1280x720 window where meshes and
// textures also go to the GL driver and the first frame is drawn. Each load replaces the same
// scene, as a restart does. The window needs a display: run it under
// `xvfb-run -a -s "-screen 0 1280x720x24"`; without one those cases are skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "scenes/game_scenes.h"

namespace {

constexpr std::array<const char*, 9> kScenes{"Splash",      "Main",           "ModeSelection",
                                             "LevelSelction", "FreeMode",     "LevelSelctionImpossibe",
                                             "LevelsScene", "ImpossibleStunts", "VehicalSelection"};

// A fresh game for each scene, so that nothing an earlier scene kept alive weighs on its loads;
// the main screen is loaded once first because it writes the first-run car stats the level and
// free-drive scenes read.
struct Game {
  std::unique_ptr<engine::Harness> harness;
  std::string error;  // empty when ready
};

Game makeGame(bool windowed) {
  engine::RuntimeOptions options = engine::Harness::headlessInMemory();
  options.headless = !windowed;
  Game g;
  g.harness = std::make_unique<engine::Harness>(scenes::gameScenes(), options);
  // A window that could not open leaves a headless runtime behind: that is no window figure.
  if (g.harness->runtime().windowed() != windowed) g.error = "no window";
  else if (!g.harness->load("Main")) g.error = "the main screen did not load";
  // Every repetition's first frame is drawn whole, as a scene's first frame is in the game.
  if (engine::RenderSystem* render = g.harness->runtime().renderSystem()) render->setSkipUnchanged(false);
  if (auto* renderer = g.harness->world().service<engine::Renderer>()) renderer->setKeepsUnchangedView(false);
  g.harness->frames(1);
  for (const engine::log::Line& line : g.harness->takeLog())
    if (line.error && !g.error.empty()) g.error += "; " + line.text;
  return g;
}

// The repetitions of one case share its game.
Game& game(const char* scene, bool windowed) {
  static Game current;
  static std::string key;
  const std::string wanted = std::string(windowed ? "window/" : "headless/") + scene;
  if (key != wanted) {
    // The next window opens before the old one closes: a virtual X server resets when its last
    // client leaves and refuses connections meanwhile.
    Game next = makeGame(windowed);
    current = std::move(next);
    key = wanted;
  }
  return current;
}

void sceneLoad(benchmark::State& state, const char* scene, bool windowed) {
  Game& g = game(scene, windowed);
  if (!g.error.empty()) {
    state.SkipWithError(g.error.c_str());
    return;
  }
  engine::Harness& h = *g.harness;
  if (!h.load(scene)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  h.frames(1);
  for (auto _ : state) {
    h.load(scene);
    h.frames(1);
    h.takeLog();  // the captured lines would otherwise pile up over thousands of loads
  }
  state.counters["objects"] = static_cast<double>(h.world().objectCount());
}

const bool registered = [] {
  for (const bool windowed : {false, true})
    for (const char* scene : kScenes)
      benchmark::RegisterBenchmark((std::string("BM_SceneLoad/") + (windowed ? "window/" : "headless/") + scene).c_str(),
                                   sceneLoad, scene, windowed)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
