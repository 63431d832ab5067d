// One headless frame of a menu screen standing still, as the player looks at it: the level
// selection (a light screen), the main screen and the garage (the heaviest object trees). No
// drawing: what is left is the game's own frame, its components, the UI's input and layout pass.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "scenes/game_scenes.h"

namespace {

void menuFrames(benchmark::State& state, const std::function<bool(engine::Harness&)>& open) {
  engine::Harness h(scenes::gameScenes());
  if (!h.load("Main") || !open(h)) {
    state.SkipWithError("the screen did not open");
    return;
  }
  h.waitReal(5);  // hints, tweens and loads settle
  for (auto _ : state) h.frames(1);
  h.takeLog();
  state.counters["objects"] = static_cast<double>(h.world().objectCount());
}

void BM_MenuFrame_LevelSelction(benchmark::State& state) {
  menuFrames(state, [](engine::Harness& h) { return h.load("LevelSelction"); });
}
void BM_MenuFrame_Main(benchmark::State& state) {
  menuFrames(state, [](engine::Harness&) { return true; });
}
void BM_MenuFrame_Garage(benchmark::State& state) {
  menuFrames(state, [](engine::Harness& h) {
    h.waitReal(1);
    return h.press("Play");
  });
}

BENCHMARK(BM_MenuFrame_LevelSelction)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuFrame_Main)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuFrame_Garage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
