/*
 * Spins a profile about the X axis, one band for each pair of neighbouring points. Bands share no
 * vertices, which keeps the edges between them hard, while each normal follows its own angle and
 * so shades smoothly around the axle.
 */
#include "scenes/cars/lathe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/mesh_writer.h"

namespace scenes {

engine::MeshData latheMesh(const std::vector<LathePoint>& profile, int segments, engine::Rgba color) {
  engine::MeshData out;
  segments = std::max(segments, 3);
  engine::MeshWriter w(out);
  const auto count = static_cast<std::uint32_t>(segments);
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    const LathePoint a = profile[k], b = profile[k + 1];
    const float dx = b.x - a.x, dr = b.radius - a.radius;
    const float len = std::sqrt(dx * dx + dr * dr);
    // Repeated points have no direction and would divide by zero below.
    if (len < 1e-6f) continue;
    // The walk direction turned a quarter to the left: a tread step with dr = 0 gives (0, 1),
    // straight out from the axle.
    const float nx = -dr / len, nr = dx / len;
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    // One extra column repeats the first position so that u can run to 1 at the seam.
    for (std::uint32_t j = 0; j <= count; ++j) {
      const float angle = 2 * engine::kPi * static_cast<float>(j) / static_cast<float>(count);
      const engine::Vec3 radial{0, std::cos(angle), std::sin(angle)};
      const engine::Vec3 normal = engine::Vec3{nx, 0, 0} + radial * nr;
      const float u = static_cast<float>(j) / static_cast<float>(count);
      w.vertex(engine::Vec3{a.x, 0, 0} + radial * a.radius, normal, {u, 0}, color);
      w.vertex(engine::Vec3{b.x, 0, 0} + radial * b.radius, normal, {u, 1}, color);
    }
    for (std::uint32_t j = 0; j < count; ++j) {
      const std::uint32_t v = first + 2 * j;
      w.quad(v, v + 1, v + 3, v + 2, out.vertices[v].normal + out.vertices[v + 2].normal);
    }
  }
  return out;
}

}  // namespace scenes
