// One fixed physics step of a level-sized world: a car driving a track of 50 solid pieces past
// 40 trigger volumes (checkpoints, pickups, zones). The median is what a frame pays per step;
// a frame at 60 fps runs two.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "platform/vehicle/vehicle_dynamics.h"

namespace {

constexpr int kPieces = 50;
constexpr float kPieceLength = 40.0f;
constexpr int kTriggers = 40;

engine::PhysicsPose at(engine::Vec3 p) { return {p, engine::Quat::identity()}; }

// A closed box of triangles, as the track builder gives for a solid road piece.
engine::TriangleMesh boxMesh(engine::Vec3 c, engine::Vec3 h) {
  engine::TriangleMesh m;
  for (int i = 0; i < 8; ++i) {
    m.vertices.push_back({c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)});
  }
  m.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  return m;
}

struct Level {
  explicit Level(float maxSpeedKmh) {
    for (int i = 0; i < kPieces; ++i) {
      const float z = (static_cast<float>(i) + 0.5f) * kPieceLength;
      // Pieces step gently up and down so the springs work as on a real track.
      const float y = 0.15f * std::sin(static_cast<float>(i));
      track.push_back(world.createStaticMesh(boxMesh({0, y - 0.5f, z}, {8, 0.5f, kPieceLength * 0.5f}), at({})));
    }
    const float spacing = kPieces * kPieceLength / kTriggers;
    for (int i = 0; i < kTriggers; ++i) {
      triggers.push_back(world.createTrigger({6, 3, 0.5f}, at({0, 2, (static_cast<float>(i) + 0.5f) * spacing}),
                                             100 + static_cast<std::uint64_t>(i)));
    }
    car = platform::VehicleDynamics::create(world, {}, at({0, 0.9f, 5}), 1);
    car->setMaxEngineTorque(28000);
    car->setMaxSpeedKmh(maxSpeedKmh);
    for (int i = 0; i < 1200; ++i) step();  // up to speed before timing
  }

  void step() {
    car->setInput(1, 0, 0.3f * std::sin(static_cast<float>(steps++) * 0.01f), 0);
    world.step(engine::PhysicsWorld::kFixedStep);
    events += static_cast<double>(world.triggerEvents().size());
    // Back to the start at the end of the track, keeping speed: an endless lap.
    const engine::Vec3 p = car->chassis().position();
    if (p.z > kPieces * kPieceLength - 60 || std::fabs(p.x) > 6) car->chassis().setPosition({0, p.y, 5});
  }

  engine::PhysicsWorld world;
  std::vector<std::unique_ptr<engine::PhysicsBody>> track;
  std::vector<std::unique_ptr<engine::PhysicsBody>> triggers;
  std::unique_ptr<platform::VehicleDynamics> car;
  int steps = 0;
  double events = 0;
};

void fixedStep(benchmark::State& state, float maxSpeedKmh) {
  Level level(maxSpeedKmh);
  level.events = 0;
  for (auto _ : state) level.step();
  state.counters["trigger_events"] = benchmark::Counter(level.events, benchmark::Counter::kAvgIterations);
}

void BM_FixedStepCarAt150(benchmark::State& state) { fixedStep(state, 150); }
void BM_FixedStepCarAt600(benchmark::State& state) { fixedStep(state, 600); }

}  // namespace

BENCHMARK(BM_FixedStepCarAt150)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FixedStepCarAt600)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
