/*
 * Turns each profile segment into its own strip of vertices and quads, so neighbouring segments
 * share no vertices and keep separate normals. Segments of almost no length are skipped, as they
 * have no direction to take a normal from.
 */
#include "scenes/track/extrusion.h"

#include "engine/render/mesh_writer.h"

namespace scenes {

using engine::MeshData;
using engine::MeshWriter;
using engine::Vec2;
using engine::Vec3;

MeshData extrude(const Profile& profile, const Path& path, const ExtrudeOptions& options) {
  MeshData out;
  if (path.size() < 2) return out;
  MeshWriter w(out);
  for (const ProfileSegment& seg : profile.segments) {
    const Vec2 d = seg.to - seg.from;
    // A quarter turn to the left: a road top with d = (12, 0) gives (0, 12), which is up.
    const Vec2 n2 = Vec2{-d.y, d.x};
    const float n2len = std::sqrt(n2.x * n2.x + n2.y * n2.y);
    if (n2len < 1e-6f) continue;
    const Vec2 n = n2 * (1.0f / n2len);
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (const PathFrame& f : path) {
      const Vec3 normal = normalize(f.right * n.x + f.up * n.y);
      const float v = f.distance * options.vPerMetre;
      w.vertex(f.position + f.right * seg.from.x + f.up * seg.from.y, normal, {seg.uFrom, v}, seg.color);
      w.vertex(f.position + f.right * seg.to.x + f.up * seg.to.y, normal, {seg.uTo, v}, seg.color);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      // Each frame wrote two vertices, so a + 2 is the same edge one frame on.
      const auto a = first + static_cast<std::uint32_t>(2 * i);
      const Vec3 facing = out.vertices[a].normal + out.vertices[a + 2].normal;
      w.quad(a, a + 1, a + 3, a + 2, facing);
    }
  }
  return out;
}

}  // namespace scenes
