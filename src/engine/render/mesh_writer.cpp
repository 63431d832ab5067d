/*
 * Adds vertices first, then index triples that refer to them; rectangle() and quad() both end in
 * triangle(), where the winding is settled.
 */
#include "engine/render/mesh_writer.h"

namespace engine {

std::uint32_t MeshWriter::vertex(const Vertex& v) {
  mesh_.vertices.push_back(v);
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

std::uint32_t MeshWriter::vertex(Vec3 position, Vec3 normal, Vec2 uv, Rgba color) {
  return vertex(Vertex{position, normal, uv, color});
}

void MeshWriter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 facing) {
  const Vec3 pa = mesh_.vertices[a].position;
  const Vec3 face = cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
  // Swapping two corners reverses the face normal. An edge-on or zero-area face gives a dot of 0
  // and keeps the order it was given.
  if (dot(face, facing) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshWriter::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vec3 facing) {
  triangle(a, b, c, facing);
  triangle(a, c, d, facing);
}

void MeshWriter::rectangle(Vec3 center, Vec3 halfRight, Vec3 halfUp, Rgba color, float uvScale) {
  // With halfRight (1,0,0) and halfUp (0,1,0) the cross product is (0,0,1), so the front faces
  // (0,0,-1). The order bl, tl, tr, br already winds that way.
  const Vec3 n = normalize(cross(halfRight, halfUp)) * -1.0f;
  // The vectors are half-extents, hence the doubling: a half width of 3 at uvScale 0.5 gives uMax
  // = 3 repeats.
  const float uMax = uvScale > 0 ? 2 * length(halfRight) * uvScale : 1.0f;
  const float vMax = uvScale > 0 ? 2 * length(halfUp) * uvScale : 1.0f;
  const auto bl = vertex(center - halfRight - halfUp, n, {0, 0}, color);
  const auto tl = vertex(center - halfRight + halfUp, n, {0, vMax}, color);
  const auto tr = vertex(center + halfRight + halfUp, n, {uMax, vMax}, color);
  const auto br = vertex(center + halfRight - halfUp, n, {uMax, 0}, color);
  quad(bl, tl, tr, br, n);
}

}  // namespace engine
