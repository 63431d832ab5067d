#pragma once
// Checks body settings and builds the body's state, already placed in its world. Problems are
// logged and give null.
#include <cstdint>
#include <memory>

#include "engine/physics/physics_types.h"

namespace engine::detail {

struct BodyState;
struct WorldState;

std::unique_ptr<BodyState> makeRigidBody(const BodySettings& settings, const std::shared_ptr<WorldState>& world);
std::unique_ptr<BodyState> makeStaticMesh(const TriangleMesh& mesh, const PhysicsPose& pose, std::uint64_t userId,
                                          const std::shared_ptr<WorldState>& world);
std::unique_ptr<BodyState> makeTrigger(Vec3 halfExtents, const PhysicsPose& pose, std::uint64_t userId,
                                       const std::shared_ptr<WorldState>& world);

}  // namespace engine::detail
