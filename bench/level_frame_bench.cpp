// One headless frame of a level being driven: the longest level of each family built from its
// file, vehicle 0 at full tilt under the autopilot, physics, triggers and every component, no
// drawing. The car goes back to the spawn point when it reaches the finish, so every measured
// frame is a driving frame. Aim: a median of at most 0.25 ms per frame.
//
// The ghost variants add the ghost of the best run: the run being recorded and a saved hour-long
// run replayed on the see-through car, so their difference is what the ghost costs a frame.
//
// The floor beside it: the two physics steps (1/120 s each) a frame runs, of the same level and
// car, timed alone between whole frames that keep the autopilot driving.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/level/ghost_replay.h"
#include "game/level/ghost_store.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/autopilot/autopilot.h"
#include "scenes/cars/car_template.h"
#include "scenes/data/level_loader.h"
#include "scenes/level_scene/ghost_wiring.h"
#include "scenes/track/track_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void buildDrivingButtons(engine::World& w) {
  auto& canvas = engine::ui::makeCanvas(w, "DrivekitCanvas");
  auto& inputs = canvas.gameObject().addComponent<platform::DrivingInputs>();
  const auto button = [&](const char* name, float x) {
    return engine::ui::makeButton(canvas.gameObject(), name, engine::ui::Layout::at({x, 0}, {120, 120}), name)
        .handle<engine::Button>();
  };
  inputs.gas = button("Gas", 1);
  inputs.brake = button("Brake", 0.8f);
  inputs.left = button("Left", 0);
  inputs.right = button("Right", 0.2f);
  inputs.nitro = button("NOS", 0.9f);
}

struct DrivenLevel {
  explicit DrivenLevel(const std::string& file, bool ghost = false)
      : withGhost(ghost), harness(engine::SceneList({{"Level", [this, file](engine::World& w) { build(w, file); }}})) {
    harness.load("Level");
    harness.frames(8 * 60);  // settled and driving
  }

  void build(engine::World& w, const std::string& file) {
    const auto r = scenes::data::loadLevel(std::string(SKYRAMP_ASSETS_DIR) + "/levels/" + file);
    if (!r) return;
    finish = r->data.finish.distance;
    engine::SceneObject& root = w.createObject("Level");
    scenes::buildTrack(w, root, r.value());
    buildDrivingButtons(w);
    const engine::SceneObject* spawnPoint = w.find("SpawnPoint");
    spawn = {spawnPoint->transform().position(), spawnPoint->transform().rotation()};
    engine::SceneObject& car = w.instantiate(scenes::carTemplate(0), spawn.position, spawn.rotation);
    controller = car.getComponent<platform::VehicleController>();
    autopilot = &car.addComponent<scenes::Autopilot>();
    if (withGhost) addGhost(w, file);
  }

  // A saved ghost of level 1 of the family (the selected level of a fresh profile), an hour long.
  static void addGhost(engine::World& w, const std::string& file) {
    const bool racing = file.rfind("racing", 0) == 0;
    const auto family = racing ? game::profile::LevelFamily::Racing : game::profile::LevelFamily::Stunt;
    game::GhostRun run;
    run.finishSeconds = 3600;
    for (int i = 0; i < 36000; ++i)
      run.track.add({engine::Vec3{0, 1, static_cast<float>(i)}, engine::Quat::euler(0, static_cast<float>(i % 360), 0)});
    game::GhostStore::of(w).offer(family, 0, 0, std::move(run));
    // Unread level files hash to 0, the hash the saved ghost carries.
    scenes::addGhostReplay(w, racing ? scenes::LevelFamily::Racing : scenes::LevelFamily::Stunt,
                           std::vector<std::filesystem::path>(15));
  }

  bool ready() const { return controller != nullptr; }
  void backToStartIfFinished() {
    if (autopilot->progress() < finish) return;
    controller->moveTo(spawn.position, spawn.rotation);
    controller->setCurrentSpeed(0);
  }

  bool withGhost = false;
  engine::Harness harness;
  engine::PhysicsPose spawn;
  float finish = 0;
  platform::VehicleController* controller = nullptr;
  scenes::Autopilot* autopilot = nullptr;
};

void driveFrames(benchmark::State& state, const char* file, bool ghost = false) {
  DrivenLevel level(file, ghost);
  if (!level.ready()) {
    state.SkipWithError("the level did not load");
    return;
  }
  for (auto _ : state) {
    level.harness.world().frame(kFrame);
    level.backToStartIfFinished();  // a compare, except once a lap
  }
  // Every frame benchmark reports the same counters (0 without a ghost): the CSV output takes its
  // columns from the first benchmark and refuses a counter that appears later.
  const engine::SceneObject* o = level.harness.world().find("GhostReplay");
  const auto* replay = o != nullptr ? o->getComponent<game::GhostReplay>() : nullptr;
  state.counters["objects"] = static_cast<double>(level.harness.world().objectCount());
  // Proof that a ghost variant measured a ghost at work: 1 while it plays, and the samples recorded.
  state.counters["ghostPlaying"] = replay != nullptr && replay->playing() ? 1 : 0;
  state.counters["samples"] = replay != nullptr ? static_cast<double>(replay->recorder().track().samples().size()) : 0;
}

void physicsStepsAlone(benchmark::State& state, const char* file) {
  DrivenLevel level(file);
  engine::World& world = level.harness.world();
  auto* physics = world.system<engine::PhysicsSystem>();
  if (!level.ready() || physics == nullptr) {
    state.SkipWithError("the level did not load");
    return;
  }
  constexpr float dt = engine::Time::kFixedDeltaTime;
  for (auto _ : state) {
    world.frame(kFrame);
    level.backToStartIfFinished();
    const auto start = std::chrono::steady_clock::now();
    physics->fixedStep(world, dt);
    physics->fixedStep(world, dt);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void BM_RacingLevelFrame(benchmark::State& state) { driveFrames(state, "racing_15.json"); }
void BM_StuntLevelFrame(benchmark::State& state) { driveFrames(state, "stunt_15.json"); }
void BM_RacingLevelFrameWithGhost(benchmark::State& state) { driveFrames(state, "racing_15.json", true); }
void BM_StuntLevelFrameWithGhost(benchmark::State& state) { driveFrames(state, "stunt_15.json", true); }
void BM_RacingLevelTwoPhysicsSteps(benchmark::State& state) { physicsStepsAlone(state, "racing_15.json"); }
void BM_StuntLevelTwoPhysicsSteps(benchmark::State& state) { physicsStepsAlone(state, "stunt_15.json"); }

BENCHMARK(BM_RacingLevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StuntLevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RacingLevelFrameWithGhost)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StuntLevelFrameWithGhost)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RacingLevelTwoPhysicsSteps)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StuntLevelTwoPhysicsSteps)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
