// Drawn frames per second of the game's first racing level at quality presets 1, 3 and 5 (the
// main screen's low, medium and high) in a 1280x720 window. Each is a whole game frame: the
// autopilot driving, the HUD up, physics, every component, the 3D pass, the UI and the swap.
// Every preset reloads the level, waits out the opening camera flight and measures the same
// stretch of the drive. Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`
// to measure Mesa's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "scenes/autoplay.h"
#include "scenes/game_scenes.h"

namespace {

constexpr int kMeasuredFrames = 300;  // 5 s of the drive

struct Game {
  std::unique_ptr<engine::Harness> harness;
  engine::Renderer* renderer = nullptr;  // the runtime's, alive as long as the harness
};

Game& game() {
  static Game g = [] {
    Game made;
    engine::RuntimeOptions options = engine::Harness::headlessInMemory();
    options.headless = false;
    made.harness = std::make_unique<engine::Harness>(scenes::gameScenes(), options);
    if (!made.harness->runtime().windowed()) return made;
    made.renderer = made.harness->world().service<engine::Renderer>();
    // The drawing is measured, not the display's refresh.
    SDL_GL_SetSwapInterval(0);
    // The main screen writes the first-run car stats the level reads.
    made.harness->load("Main");
    made.harness->frames(1);
    scenes::enableAutoplay(true);
    return made;
  }();
  return g;
}

void drawnFrame(benchmark::State& state) {
  Game& g = game();
  if (g.renderer == nullptr) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  engine::Harness& h = *g.harness;
  h.load("LevelsScene");
  // The opening flight at the cheapest preset; it is over when the driving buttons show.
  g.renderer->setQuality(0);
  for (int i = 0; i < 20 * 60 && h.active("Gas") != true; ++i) h.frames(1);
  if (h.active("Gas") != true) {
    state.SkipWithError("the level never handed over to the driver");
    return;
  }
  g.renderer->setQuality(static_cast<int>(state.range(0)));
  // The first frames at a new preset build its buffers and let the driver compile shader variants.
  h.frames(30);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) h.frames(1);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const engine::RenderStats& st = g.renderer->stats();
  state.counters["fps"] = static_cast<double>(state.iterations()) / spent.count();
  state.counters["items"] = st.itemsSubmitted;
  state.counters["draws"] = st.drawCalls;
  state.counters["tris"] = static_cast<double>(st.triangles);
  h.takeLog();
}

BENCHMARK(drawnFrame)->ArgName("preset")->Arg(1)->Arg(3)->Arg(5)->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
