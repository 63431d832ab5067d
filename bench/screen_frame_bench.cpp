// Drawn frames of every kind of screen a player spends time on, at 1280x720 and the new
// player's preset (3): driving racing 1 and stunt 1 under the autopilot, the main screen, the
// garage, the racing level selection and the panel after a finish. Each frame is drawn whether
// or not it changed (a menu at rest draws nothing in the game), so these are the cost of a frame
// that does change. Counters: the median and 95th percentile frame in milliseconds, and the CPU
// time of the whole process a frame (the software renderer's threads included), which a busy
// machine disturbs far less than wall time. Needs a
// display; `tools/perf.sh` runs it on two cores beside `gl_floor --quad-frames`.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/level/game_play_controller.h"
#include "scenes/autoplay.h"
#include "scenes/game_scenes.h"

namespace {

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

constexpr int kMeasuredFrames = 180;  // 3 s
constexpr int kPreset = 3;            // a new player's "Quality" 1

struct Game {
  std::unique_ptr<engine::Harness> harness;
  engine::Renderer* renderer = nullptr;  // the runtime's, alive as long as the harness
  engine::RenderSystem* render = nullptr;
  bool drawing = true;  // off while the bench only plays its way to a screen
};

Game& game() {
  static Game g = [] {
    Game made;
    engine::RuntimeOptions options = engine::Harness::headlessInMemory();
    options.headless = false;
    options.vsync = false;  // the drawing is measured, not the display's refresh
    made.harness = std::make_unique<engine::Harness>(scenes::gameScenes(), options);
    if (!made.harness->runtime().windowed()) return made;
    made.renderer = made.harness->world().service<engine::Renderer>();
    made.render = made.harness->runtime().renderSystem();
    SDL_GL_SetSwapInterval(0);
    // The main screen writes the first-run car stats the levels read.
    made.harness->load("Main");
    made.harness->frames(1);
    return made;
  }();
  return g;
}

// Plays to the screen without drawing, then measures drawn frames of it.
void screen(benchmark::State& state, const std::function<bool(engine::Harness&)>& reach) {
  Game& g = game();
  if (g.render == nullptr) {
    state.SkipWithError("no window (no display?)");
    return;
  }
  engine::Harness& h = *g.harness;
  g.render->setShownSource([&g] { return g.drawing; });
  g.drawing = false;
  const bool reached = reach(h);
  g.drawing = true;
  if (!reached) {
    state.SkipWithError("the screen was never reached");
    return;
  }
  g.renderer->setQuality(kPreset);
  g.render->setSkipUnchanged(false);
  h.frames(30);  // buffers of the preset, shader variants, glyphs
  std::vector<double> ms;
  const double cpuStart = processCpuMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    h.frames(1);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double cpu = processCpuMs() - cpuStart;
  g.render->setSkipUnchanged(true);
  state.counters["cpu_ms"] = cpu / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  h.takeLog();
}

bool menu(engine::Harness& h, const char* scene) {
  scenes::enableAutoplay(false);
  if (!h.load(scene)) return false;
  h.waitReal(4);  // entry animations and the scene's own delays
  return true;
}

// A level under the autopilot, past its opening flight (over when the driving buttons show).
bool driving(engine::Harness& h, const char* scene) {
  scenes::enableAutoplay(true);
  if (!h.load(scene)) return false;
  for (int i = 0; i < 20 * 60 && h.active("Gas") != true; ++i) h.frames(1);
  if (h.active("Gas") != true) return false;
  h.waitReal(2);
  return true;
}

bool finished(engine::Harness& h) {
  if (!driving(h, "LevelsScene")) return false;
  for (int i = 0; i < 180 * 60; ++i) {
    const game::GamePlayController* level = game::GamePlayController::instance.get();
    if (level != nullptr && level->isWin) break;
    h.frames(1);
  }
  const game::GamePlayController* level = game::GamePlayController::instance.get();
  if (level == nullptr || !level->isWin) return false;
  h.waitReal(4);  // the panel's entry
  return true;
}

void BM_DrivingRacing1(benchmark::State& s) { screen(s, [](engine::Harness& h) { return driving(h, "LevelsScene"); }); }
void BM_DrivingStunt1(benchmark::State& s) { screen(s, [](engine::Harness& h) { return driving(h, "ImpossibleStunts"); }); }
void BM_MainScreen(benchmark::State& s) { screen(s, [](engine::Harness& h) { return menu(h, "Main"); }); }
void BM_Garage(benchmark::State& s) { screen(s, [](engine::Harness& h) { return menu(h, "VehicalSelection"); }); }
void BM_LevelSelection(benchmark::State& s) { screen(s, [](engine::Harness& h) { return menu(h, "LevelSelction"); }); }
void BM_FinishPanel(benchmark::State& s) { screen(s, finished); }

#define SCREEN(fn) BENCHMARK(fn)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime()
SCREEN(BM_DrivingRacing1);
SCREEN(BM_DrivingStunt1);
SCREEN(BM_MainScreen);
SCREEN(BM_Garage);
SCREEN(BM_LevelSelection);
SCREEN(BM_FinishPanel);

}  // namespace
