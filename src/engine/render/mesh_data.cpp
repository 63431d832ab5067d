/*
 * Measures, merges, tints and checks triangle meshes held as a vertex list plus an index list.
 * append carries normals through normalMatrix, because under uneven scaling they do not turn the
 * way positions do. validateMesh changes nothing and reports the first problem it meets.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds MeshData::bounds() const {
  if (vertices.empty()) return {};
  // Starting from the first vertex rather than zero keeps the origin out of the box of a mesh that
  // lies away from it. An empty mesh gets a default Bounds.
  Bounds b{vertices.front().position, vertices.front().position};
  for (const Vertex& v : vertices) {
    b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
    b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
  }
  return b;
}

// Inverse and transpose of the upper 3x3, which keeps normals at right angles to their surface. A
// scale of 2 along x halves a normal's x, so callers must normalize again. The model must be
// invertible, so no axis may be scaled to 0.
Mat4 normalMatrix(const Mat4& model) {
  Mat4 upper = model;
  upper.m[12] = upper.m[13] = upper.m[14] = 0;
  const Mat4 inv = upper.inverse();
  Mat4 out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out.at(r, c) = inv.at(c, r);
  return out;
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
  const Mat4 nm = normalMatrix(transform);
  // Taken before the new vertices go in: the other mesh's index 0 will be found at this position.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.reserve(vertices.size() + other.vertices.size());
  for (Vertex v : other.vertices) {
    v.position = transform.transformPoint(v.position);
    v.normal = normalize(nm.transformVector(v.normal));
    vertices.push_back(v);
  }
  // A mirroring transform turns fronts into backs; swap two corners to keep them facing out.
  const Vec3 c0{transform.m[0], transform.m[1], transform.m[2]};
  const Vec3 c1{transform.m[4], transform.m[5], transform.m[6]};
  const Vec3 c2{transform.m[8], transform.m[9], transform.m[10]};
  // A negative determinant means mirroring: a scale of (-1, 1, 1) gives -1.
  const bool mirrored = dot(cross(c0, c1), c2) < 0;
  indices.reserve(indices.size() + other.indices.size());
  // Adding to i instead of subtracting from the size avoids unsigned wrap-around on an empty list.
  // One or two leftover indices at the end are dropped.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
}

void MeshData::tint(Rgba color) {
  // Multiplies rather than replaces, so repeated tints build up and existing colour differences
  // remain.
  for (Vertex& v : vertices) v.color = v.color * color;
}

}  // namespace engine

namespace engine {

// An empty string means the mesh passed, and a mesh with no vertices and no indices does. Normals,
// uv and colours are not looked at.
std::string validateMesh(const MeshData& mesh) {
  if (mesh.indices.size() % 3 != 0)
    return std::to_string(mesh.indices.size()) + " indices is not a whole number of triangles";
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.vertices.size())
      return "index " + std::to_string(i) + " points at vertex " + std::to_string(mesh.indices[i]) + " of " +
             std::to_string(mesh.vertices.size());
  }
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 p = mesh.vertices[i].position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return "vertex " + std::to_string(i) + " has a position that is not a finite number";
  }
  return {};
}

}  // namespace engine
