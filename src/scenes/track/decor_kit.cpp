/*
 * Each shape function models one piece of scenery around its own origin and sorts its geometry
 * into the part meshes of a DecorPiece by how they will be drawn. addPiece then takes the finished
 * piece and one placement matrix, records a box for each part that has geometry, and merges the
 * parts into the collector's chunks, keyed by stretch of track and layer. Only rock and cloud use
 * random numbers, drawn from the caller's generator, so the order in which they are called affects
 * the result for a given seed.
 */
#include "scenes/track/decor_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_builder.h"

namespace scenes {

using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;
namespace mesh = engine::mesh;

// An empty mesh has to be turned away before the map lookup, because operator[] would create an
// empty chunk for it. With 50 m chunks, distance 120 lands in chunk 2, and anything before the
// start of the track is held in chunk 0.
void DecorCollector::add(float distance, DecorLayer layer, const MeshData& m, const Mat4& at) {
  if (m.empty()) return;
  const int chunk = std::max(0, static_cast<int>(distance / chunkLength_));
  chunks_[{chunk, layer}].append(m, at);
}

// Calling the collector's add directly merges a mesh without recording its place, so scenery that
// must be checked against the road has to come through here. Boxes stay in the piece's own space
// and are kept per part.
void addPiece(DecorCollector& into, float distance, const DecorPiece& piece, const Mat4& at) {
  for (const MeshData* part : {&piece.solid, &piece.glow, &piece.cloud, &piece.lamp})
    if (!part->empty()) into.addPlaced({part->bounds(), at});
  into.add(distance, DecorLayer::Solid, piece.solid, at);
  into.add(distance, DecorLayer::Glow, piece.glow, at);
  into.add(distance, DecorLayer::Cloud, piece.cloud, at);
  into.add(distance, DecorLayer::Lamp, piece.lamp, at);
}

namespace {

void put(MeshData& into, const MeshData& part, Vec3 at, Vec3 scale = Vec3::one(), Quat rotation = Quat::identity()) {
  into.append(part, Mat4::trs(at, rotation, scale));
}

// Alpha is left alone, so shading never changes transparency.
Rgba shade(Rgba c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

namespace decor {

DecorPiece building(Vec3 size, Rgba color, bool litWindows) {
  DecorPiece p;
  put(p.solid, mesh::box(size, color), {0, size.y * 0.5f, 0});
  put(p.solid, mesh::box({size.x * 0.8f, 1.2f, size.z * 0.8f}, shade(color, 0.7f)), {0, size.y + 0.6f, 0});
  // Window bands a storey apart, standing a hair proud of the walls.
  const Rgba glass = litWindows ? Rgba::hex(0xffd98a) : shade(Rgba::hex(0x6f8fb0), 0.9f);
  // Unlit windows join the walls' mesh and need no glow chunk of their own.
  MeshData& windows = litWindows ? p.glow : p.solid;
  // Each band is one box right round the building, 6 cm proud on every side. A 12 m building gets
  // bands at 3, 6.5 and 10 m; one of 4.5 m or less gets none.
  for (float y = 3.0f; y < size.y - 1.5f; y += 3.5f)
    put(windows, mesh::box({size.x + 0.12f, 1.3f, size.z + 0.12f}, glass), {0, y, 0});
  // Half the diagonal covers the corners whichever way the building is turned: 12 by 16 m gives
  // 10.
  p.radius = 0.5f * std::hypot(size.x, size.z);
  return p;
}

DecorPiece tree(float height, Rgba foliage) {
  DecorPiece p;
  put(p.solid, mesh::cylinder(0.22f, height * 0.45f, 6, Rgba::hex(0x6b4a2b)), {0, height * 0.225f, 0});
  // The crown overlaps the trunk so no gap shows: at height 10 the trunk ends at 4.5 and the crown
  // starts at 2.75.
  put(p.solid, mesh::sphere(height * 0.3f, 8, 6, foliage), {0, height * 0.62f, 0}, {1, 1.15f, 1});
  p.radius = height * 0.3f;
  return p;
}

DecorPiece palm(float height, Rgba foliage) {
  DecorPiece p;
  put(p.solid, mesh::cylinder(0.2f, height, 6, Rgba::hex(0xa88a5a)), {0, height * 0.5f, 0});
  put(p.solid, mesh::sphere(2.4f, 8, 4, foliage), {0, height + 0.2f, 0}, {1, 0.3f, 1});
  p.radius = 2.4f;
  return p;
}

DecorPiece rock(float size, Rgba color, engine::Random& random) {
  DecorPiece p;
  // Braces evaluate left to right, so the draws come in a fixed order and a seed repeats the same
  // rock.
  const Vec3 s{random.range(0.8f, 1.3f), random.range(0.45f, 0.8f), random.range(0.8f, 1.3f)};
  // The centre sits at 0.6 of the half-height, which sinks the rock's underside into the ground
  // instead of balancing it on a point.
  put(p.solid, mesh::sphere(size, 7, 5, color), {0, size * s.y * 0.6f, 0}, s,
      Quat::euler(0, random.range(0.0f, 360.0f), 0));
  p.radius = size * 1.3f;
  return p;
}

DecorPiece cactus(float height) {
  DecorPiece p;
  const Rgba green = Rgba::hex(0x4f7f3a);
  put(p.solid, mesh::cylinder(0.35f, height, 8, green), {0, height * 0.5f, 0});
  put(p.solid, mesh::cylinder(0.22f, height * 0.35f, 6, green), {0.6f, height * 0.6f, 0});
  put(p.solid, mesh::cylinder(0.22f, height * 0.3f, 6, green), {-0.6f, height * 0.45f, 0});
  put(p.solid, mesh::box({1.4f, 0.3f, 0.3f}, green), {0, height * 0.42f, 0});
  p.radius = 1;
  return p;
}

DecorPiece mesa(Vec3 size, Rgba color) {
  DecorPiece p;
  put(p.solid, mesh::box(size, color), {0, size.y * 0.5f, 0});
  put(p.solid, mesh::box({size.x * 1.15f, size.y * 0.25f, size.z * 1.15f}, shade(color, 0.85f)), {0, size.y * 0.125f, 0});
  // The skirt is 1.15 times the body, so its half-diagonal is 0.575 of the body's diagonal; 0.6
  // covers it.
  p.radius = 0.6f * std::hypot(size.x, size.z);
  return p;
}

DecorPiece streetLight(bool lit) {
  DecorPiece p;
  const Rgba metal = Rgba::hex(0x55585c);
  put(p.solid, mesh::cylinder(0.12f, 7, 6, metal), {0, 3.5f, 0});
  put(p.solid, mesh::box({0.15f, 0.15f, 1.8f}, metal), {0, 7, 0.9f});
  put(lit ? p.glow : p.solid, mesh::box({0.5f, 0.25f, 0.8f}, Rgba::hex(0xfff2c0)), {0, 6.85f, 1.6f});
  // Counts the post only; the arm and lamp reach out overhead along +z, so the placement's
  // rotation decides what they hang over.
  p.radius = 0.5f;
  return p;
}

DecorPiece hut(Rgba color) {
  DecorPiece p;
  put(p.solid, mesh::box({4, 2.6f, 3.5f}, color), {0, 1.3f, 0});
  put(p.solid, mesh::wedge({4.4f, 1.4f, 2.0f}, Rgba::hex(0xc8a46a)), {0, 3.3f, 0.95f});
  put(p.solid, mesh::wedge({4.4f, 1.4f, 2.0f}, Rgba::hex(0xc8a46a)), {0, 3.3f, -0.95f}, Vec3::one(),
      Quat::euler(0, 180, 0));
  p.radius = 3;
  return p;
}

DecorPiece pillar(float radius, float height, Rgba color) {
  DecorPiece p;
  put(p.solid, mesh::cylinder(radius, height, 10, color), {0, height * 0.5f, 0});
  put(p.solid, mesh::box({radius * 2.6f, 0.8f, radius * 2.6f}, shade(color, 0.85f)), {0, 0.4f, 0});
  p.radius = radius;
  return p;
}

DecorPiece island(float radius, Rgba rockColor, Rgba grass) {
  DecorPiece p;
  // The rock hangs below y = 0, down to 1.05 times the radius.
  put(p.solid, mesh::sphere(radius, 10, 6, rockColor), {0, -radius * 0.35f, 0}, {1, 0.7f, 1});
  put(p.solid, mesh::cylinder(radius * 0.98f, 0.8f, 14, grass), {0, 0.1f, 0});
  put(p.solid, mesh::sphere(radius * 0.22f, 8, 6, Rgba::hex(0x3f7f3a)), {radius * 0.3f, radius * 0.18f, 0});
  p.radius = radius;
  return p;
}

DecorPiece cloud(float size, engine::Random& random) {
  DecorPiece p;
  for (int i = 0; i < 3; ++i) {
    // Each puff takes four draws, twelve per cloud; changing that shifts everything drawn later
    // from the same generator.
    const Vec3 at{random.range(-size, size), random.range(-0.2f, 0.2f) * size, random.range(-size, size) * 0.5f};
    put(p.cloud, mesh::sphere(size * random.range(0.6f, 1.0f), 8, 5, Rgba::white()), at, {1.4f, 0.5f, 1});
  }
  p.radius = size * 2;
  return p;
}

DecorPiece edgeLight(Rgba color) {
  DecorPiece p;
  put(p.solid, mesh::box({0.3f, 0.5f, 0.3f}, Rgba::hex(0x44474c)), {0, 0.25f, 0});
  put(p.lamp, mesh::box({0.42f, 0.3f, 0.9f}, color), {0, 0.6f, 0});
  p.radius = 0.5f;
  return p;
}

}  // namespace decor
}  // namespace scenes
