#pragma once
// Checks every mesh builder must pass: valid indices, unit normals, and faces wound so that their
// front agrees with their vertex normals (so back-face culling keeps the right side).
#include <gtest/gtest.h>

#include "engine/render/mesh_data.h"

namespace engine::testing {

inline void expectConsistent(const MeshData& mesh) {
  ASSERT_EQ(validateMesh(mesh), "");
  ASSERT_FALSE(mesh.empty());
  for (const Vertex& v : mesh.vertices) ASSERT_NEAR(length(v.normal), 1.0f, 1e-4f);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 face = cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(length(face), 1e-7f) << "degenerate triangle " << i / 3;
    ASSERT_GT(dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3 << " faces inwards";
  }
}

// For convex solids around `centre`: every face points away from it.
inline void expectOutward(const MeshData& mesh, Vec3 centre = {}) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 mid = (a + b + c) / 3.0f;
    ASSERT_GT(dot(cross(b - a, c - a), mid - centre), 0.0f) << "triangle " << i / 3;
  }
}

}  // namespace engine::testing
