#pragma once
// Test roads for the car: thick flat road pieces, a wide flat pad and a jump ramp.
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace vehicle_test {

// A closed box of triangles: what a track builder gives for a solid road piece.
inline engine::TriangleMesh boxMesh(engine::Vec3 centre, engine::Vec3 half) {
  engine::TriangleMesh m;
  for (int i = 0; i < 8; ++i) {
    m.vertices.push_back({centre.x + ((i & 1) ? half.x : -half.x), centre.y + ((i & 2) ? half.y : -half.y),
                          centre.z + ((i & 4) ? half.z : -half.z)});
  }
  m.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  return m;
}

// A wedge rising along +Z from the road (y = 0) at z0 to height at z0 + length, then a sheer drop.
inline engine::TriangleMesh rampMesh(float z0, float length, float height, float halfWidth) {
  const float z1 = z0 + length;
  return {{{-halfWidth, 0, z0},
           {halfWidth, 0, z0},
           {-halfWidth, height, z1},
           {halfWidth, height, z1},
           {-halfWidth, 0, z1},
           {halfWidth, 0, z1}},
          {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3, 0, 4, 2, 1, 3, 5}};
}

inline engine::PhysicsPose at(engine::Vec3 p) { return {p, engine::Quat::identity()}; }

// Road pieces along +Z with their top at y = 0, from z = -50: a straight track of solid pieces.
struct Road {
  Road(engine::PhysicsWorld& world, int pieces, float pieceLength = 100.0f, float halfWidth = 15.0f) {
    for (int i = 0; i < pieces; ++i) {
      const float z = -50.0f + (static_cast<float>(i) + 0.5f) * pieceLength;
      colliders.push_back(world.createStaticMesh(boxMesh({0, -0.5f, z}, {halfWidth, 0.5f, pieceLength * 0.5f}), at({}),
                                                 1000 + static_cast<std::uint64_t>(i)));
    }
  }
  std::vector<std::unique_ptr<engine::PhysicsBody>> colliders;
};

}  // namespace vehicle_test
