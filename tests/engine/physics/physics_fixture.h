#pragma once
// Shared pieces of the physics tests: a world with a flat ground mesh and a step loop.
#include <memory>
#include <ostream>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {
// Readable trigger events in test failures.
inline void PrintTo(const TriggerEvent& e, std::ostream* os) {
  *os << (e.phase == TriggerPhase::Enter ? "Enter(" : "Exit(") << e.triggerId << ", " << e.otherId << ")";
}
}  // namespace engine

namespace physics_test {

inline constexpr std::uint64_t kGroundId = 1;

// A square of two triangles at height y, 2*half wide, facing up.
inline engine::TriangleMesh flatSquare(float half, float y = 0.0f) {
  return {{{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}}, {0, 2, 1, 0, 3, 2}};
}

inline engine::PhysicsPose at(engine::Vec3 p) { return {p, engine::Quat::identity()}; }

inline void run(engine::PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.step(engine::PhysicsWorld::kFixedStep);
}

// Steps and gathers every trigger event seen.
inline std::vector<engine::TriggerEvent> runCollecting(engine::PhysicsWorld& world, int steps) {
  std::vector<engine::TriggerEvent> all;
  for (int i = 0; i < steps; ++i) {
    world.step(engine::PhysicsWorld::kFixedStep);
    all.insert(all.end(), world.triggerEvents().begin(), world.triggerEvents().end());
  }
  return all;
}

struct GroundedWorld {
  engine::PhysicsWorld world;
  std::unique_ptr<engine::PhysicsBody> ground = world.createStaticMesh(flatSquare(50.0f), at({}), kGroundId);
};

}  // namespace physics_test
