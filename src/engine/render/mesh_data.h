#pragma once
// Triangle meshes on the CPU side: what the builders make and the renderer uploads.
//
// Winding: a triangle's front is the side from which its corners run clockwise, as in left-handed
// mobile engines. So with corners a, b, c the face normal is normalize(cross(b - a, c - a)), and
// back faces are culled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rgba.h"

namespace engine {

struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};
  Rgba color{};  // multiplies the material colour; white leaves it as it is
};

struct Bounds {
  Vec3 min{};
  Vec3 max{};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Radius of the sphere around center() that holds the box.
  float radius() const { return length(size()) * 0.5f; }
};

struct MeshData {
  std::vector<Vertex> vertices{};
  std::vector<std::uint32_t> indices{};  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
  Bounds bounds() const;  // all zero for an empty mesh

  // Adds another mesh, moved by transform (normals follow the transform's rotation and scale).
  void append(const MeshData& other, const Mat4& transform = Mat4::identity());
  // Multiplies every vertex colour by the given one.
  void tint(Rgba color);
};

// Normal transform for a model matrix: the inverse transpose of its upper 3x3, stored as the
// columns of a Mat4 (the fourth row and column are unused).
Mat4 normalMatrix(const Mat4& model);

}  // namespace engine

namespace engine {

// Empty when the mesh can be drawn; otherwise what is wrong with it (index count not a multiple of
// three, an index past the vertices, a position that is not a finite number).
std::string validateMesh(const MeshData& mesh);

}  // namespace engine
