// One frame of the loop with 1000 objects (a component each, updating its transform) and 200
// pending deferred calls.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Spinner : engine::Component {
  float speed = 30;
  void Update() override { transform().rotate({0, speed * world().time().deltaTime, 0}); }
};

struct Scheduler : engine::Component {
  void Start() override { reschedule(); }
  // The queued call runs this again when it fires, so each component keeps one call pending; at
  // 1/60 s a frame, the 10 s delay runs out about every 600 frames.
  void reschedule() {
    invoke("Tick", 10.0f, [this] { reschedule(); });
  }
};

void BM_FrameWith1000ObjectsAnd200Invokes(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) {
    engine::SceneObject& o = world.createObject("object" + std::to_string(i));
    o.addComponent<Spinner>();
    if (i < 200) o.addComponent<Scheduler>();
  }
  // Components start on their first frame, so this untimed one queues the 200 calls before
  // measuring begins.
  world.frame(1.0 / 60);
  for (auto _ : state) world.frame(1.0 / 60);
  state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_FrameWith1000ObjectsAnd200Invokes)->Unit(benchmark::kMicrosecond);

}  // namespace
