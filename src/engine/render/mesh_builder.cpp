/*
 * Generates vertices and triangles for simple solids and a flat grid. A function wraps its result
 * in a MeshWriter, which appends straight into it, so vertex indices follow the order of the
 * calls. Flat parts with different normals get vertices of their own, while curved sides share
 * them for smooth shading. Triangles and quads are passed along with a direction to face.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_writer.h"

namespace engine::mesh {

namespace {

struct BoxFace {
  Vec3 normal;
  Vec3 up;  // up on the face as seen from its front
};

// Seen from outside: side faces stand upright, the top's up is forward (+Z), the bottom's is back.
constexpr std::array<BoxFace, 6> kBoxFaces{{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
}};

}  // namespace

MeshData box(Vec3 size, Rgba color, float uvScale) {
  MeshData out;
  MeshWriter w(out);
  const Vec3 half = size * 0.5f;
  for (const BoxFace& f : kBoxFaces) {
    // Gives the direction to the right as seen from outside: for the +Z face it is -X. For a box
    // of size 2, 4, 6 the +X face then has its centre at (1, 0, 0), a half width of (0, 0, 3) and
    // a half height of (0, 2, 0).
    const Vec3 right = cross(f.normal, f.up);
    w.rectangle(scale(f.normal, half), scale(right, half), scale(f.up, half), color, uvScale);
  }
  return out;
}

MeshData wedge(Vec3 size, Rgba color) {
  MeshData out;
  MeshWriter w(out);
  const Vec3 h = size * 0.5f;
  // Bottom and the tall back wall at +Z.
  w.rectangle({0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, color);
  w.rectangle({0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, color);
  // The slope from (y -h, z -h) up to (y +h, z +h).
  const Vec3 slopeUp{0, h.y, h.z};
  // The middle of the slope is the middle of the box, so the centre is the origin and slopeUp
  // reaches from there to the top edge.
  w.rectangle({0, 0, 0}, {h.x, 0, 0}, slopeUp, color);
  // Two side triangles.
  for (const float side : {-1.0f, 1.0f}) {
    // Both sides list their corners in the same order, which winds opposite ways when seen from
    // outside; n tells triangle which way is out.
    const Vec3 n{side, 0, 0};
    const auto a = w.vertex({side * h.x, -h.y, -h.z}, n, {0, 0}, color);
    const auto b = w.vertex({side * h.x, -h.y, h.z}, n, {1, 0}, color);
    const auto c = w.vertex({side * h.x, h.y, h.z}, n, {1, 1}, color);
    w.triangle(a, b, c, n);
  }
  return out;
}

MeshData cylinder(float radius, float height, int segments, Rgba color) {
  // With two segments, neighbouring ring directions would be opposite and their sum, used below as
  // the facing, would vanish.
  segments = std::max(segments, 3);
  MeshData out;
  MeshWriter w(out);
  const float hy = height * 0.5f;
  // Unit direction of step i, starting at +Z and turning towards +X: with 4 segments, step 1 is
  // (1, 0, 0). Step segments comes back round to the start.
  const auto ring = [&](int i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    return Vec3{std::sin(a), 0, std::cos(a)};
  };
  // Sides: a column of two vertices per step, the seam duplicated for its uv.
  const auto sideStart = static_cast<std::uint32_t>(out.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const Vec3 d = ring(i);
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    w.vertex(d * radius + Vec3{0, -hy, 0}, d, {u, 0}, color);
    w.vertex(d * radius + Vec3{0, hy, 0}, d, {u, 1}, color);
  }
  for (int i = 0; i < segments; ++i) {
    // A column takes two indices, bottom then top, so b + 2 and b + 3 are the next column. The sum
    // of the two ring directions points out through the middle of the face.
    const auto b = sideStart + static_cast<std::uint32_t>(2 * i);
    w.quad(b, b + 1, b + 3, b + 2, ring(i) + ring(i + 1));
  }
  // Caps: a centre and a ring each.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 n{0, side, 0};
    // The caps cannot reuse the side vertices, whose normals point outwards rather than up or
    // down. The ring is written right after the centre, so step i sits at centre + 1 + i.
    const auto centre = w.vertex({0, side * hy, 0}, n, {0.5f, 0.5f}, color);
    for (int i = 0; i <= segments; ++i) {
      const Vec3 d = ring(i);
      w.vertex(d * radius + Vec3{0, side * hy, 0}, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f}, color);
    }
    for (int i = 0; i < segments; ++i) {
      const auto r = centre + 1 + static_cast<std::uint32_t>(i);
      w.triangle(centre, r, r + 1, n);
    }
  }
  return out;
}

MeshData sphere(float radius, int segments, int rings, Rgba color) {
  segments = std::max(segments, 3);
  // Fewer than two rings would leave nothing but the two poles.
  rings = std::max(rings, 2);
  MeshData out;
  MeshWriter w(out);
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = kPi * v;
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float a = 2 * kPi * u;
      // The minus sign puts ring 0 at the bottom pole, so v grows upwards. The vector is both the
      // unit normal and, times radius, the position.
      const Vec3 n{std::sin(polar) * std::sin(a), -std::cos(polar), std::sin(polar) * std::cos(a)};
      w.vertex(n * radius, n, {u, v}, color);
    }
  }
  // A ring has one vertex more than it has segments: the last repeats the first position with u =
  // 1, so the texture does not run backwards across the seam.
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
      const auto b = a + stride;
      const Vec3 facing = out.vertices[a].normal + out.vertices[b + 1].normal;
      // Next to a pole two corners coincide; keep only the triangle with area.
      if (r != 0) w.triangle(a, a + 1, b + 1, facing);
      // In the bottom band a and a + 1 meet at the pole, in the top band b and b + 1 do. That
      // leaves 2 * segments * (rings - 1) triangles, 720 for 24 by 16.
      if (r != rings - 1) w.triangle(a, b + 1, b, facing);
    }
  }
  return out;
}

MeshData plane(Vec2 size, int cells, Rgba color) {
  cells = std::max(cells, 1);
  MeshData out;
  MeshWriter w(out);
  const Vec3 n = Vec3::up();
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(cells);
      const float v = static_cast<float>(z) / static_cast<float>(cells);
      // The second component of size runs along Z, and subtracting 0.5 centres the grid on the
      // origin.
      w.vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, n, {u, v}, color);
    }
  }
  const auto stride = static_cast<std::uint32_t>(cells + 1);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const auto a = static_cast<std::uint32_t>(z) * stride + static_cast<std::uint32_t>(x);
      // Goes round the square's corners rather than row by row: with 2 cells, stride is 3 and the
      // first quad is 0, 1, 4, 3.
      w.quad(a, a + 1, a + 1 + stride, a + stride, n);
    }
  }
  return out;
}

}  // namespace engine::mesh
