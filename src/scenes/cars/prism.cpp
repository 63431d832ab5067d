#include "scenes/cars/prism.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/mesh_writer.h"
#include "scenes/track/extrusion.h"
#include "scenes/track/sweep_path.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

// Twice the signed area in a plane with the first axis right and the second up: positive when
// the points run counter-clockwise.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 q = p[i], r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return a;
}

}  // namespace

engine::MeshData prismMesh(const std::vector<Vec2>& outline, float xFrom, float xTo, engine::Rgba color) {
  engine::MeshData out;
  if (outline.size() < 3 || std::fabs(xTo - xFrom) < 1e-5f) return out;
  const Path path = pathThroughPoints({{xFrom, 0, 0}, {xTo, 0, 0}});
  // Across the car the path's right-hand side is along Z (one way or the other).
  const float zToRight = path.front().right.z;
  std::vector<Vec2> section;
  section.reserve(outline.size());
  for (const Vec2& p : outline) section.push_back({p.x * zToRight, p.y});
  // The extruder faces the sides outwards for an outline walked clockwise.
  if (signedArea(section) > 0) std::reverse(section.begin(), section.end());

  Profile profile;
  for (std::size_t i = 0; i < section.size(); ++i) {
    profile.segments.push_back({section[i], section[(i + 1) % section.size()], color, 0, 1});
  }
  out = extrude(profile, path);

  engine::MeshWriter w(out);
  struct End {
    const PathFrame& frame;
    Vec3 facing;
  };
  for (const End& end : {End{path.front(), -path.front().forward}, End{path.back(), path.back().forward}}) {
    const PathFrame& f = end.frame;
    const Vec3 facing = end.facing;
    Vec3 centre{};
    for (const Vec2& p : outline) centre += Vec3{f.position.x, p.y, p.x};
    centre = centre / static_cast<float>(outline.size());
    const auto mid = w.vertex(centre, facing, {0.5f, 0.5f}, color);
    for (const Vec2& p : outline) w.vertex({f.position.x, p.y, p.x}, facing, {0, 0}, color);
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t j = 0; j < count; ++j) w.triangle(mid, mid + 1 + j, mid + 1 + (j + 1) % count, facing);
  }
  return out;
}

}  // namespace scenes
