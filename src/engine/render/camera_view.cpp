/*
 * Turns a camera description into view and projection matrices, and tests bounding spheres against
 * the six planes read from their product.
 */
#include "engine/render/camera_view.h"

#include <algorithm>

namespace engine {

Mat4 viewMatrix(const CameraDesc& camera) {
  Mat4 view = Mat4::trs(camera.position, camera.rotation, Vec3::one()).inverse();
  // Mirror Z: local forward (+Z) becomes GL's -Z.
  for (int c = 0; c < 4; ++c) view.at(2, c) = -view.at(2, c);
  return view;
}

Mat4 projectionMatrix(const CameraDesc& camera, float aspect, float farClip) {
  const float nearClip = std::max(camera.nearClip, 0.01f);
  // The far plane stays at least twice as far as the near one, so the depth range cannot collapse:
  // near 0.3 with far 0 gives far 0.6.
  return Mat4::perspective(camera.fieldOfView, std::max(aspect, 1e-3f), nearClip, std::max(farClip, nearClip * 2));
}

Frustum Frustum::fromViewProjection(const Mat4& m) {
  // Gribb-Hartmann: each plane is row 4 plus or minus row 1..3 of the matrix.
  const auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  const auto r3 = row(3);
  Frustum f;
  for (int i = 0; i < 6; ++i) {
    // Each row serves two planes with opposite signs: i = 3 gives row 1 and -1, the top plane.
    const auto r = row(i / 2);
    const float s = i % 2 == 0 ? 1.0f : -1.0f;
    Vec3 n{r3[0] + s * r[0], r3[1] + s * r[1], r3[2] + s * r[2]};
    float d = r3[3] + s * r[3];
    const float len = length(n);
    // Normal and offset shrink by the same length, which makes Plane::distance comparable with a
    // sphere's radius. A near-zero normal is left alone to avoid dividing by zero.
    if (len > 1e-12f) {
      n = n / len;
      d /= len;
    }
    f.planes[static_cast<std::size_t>(i)] = {n, d};
  }
  return f;
}

bool Frustum::intersectsSphere(Vec3 center, float radius) const {
  return std::all_of(planes.begin(), planes.end(), [&](const Plane& p) { return p.distance(center) >= -radius; });
}

Sphere worldSphere(const Bounds& bounds, const Mat4& model) {
  const Vec3 c0{model.m[0], model.m[1], model.m[2]};
  const Vec3 c1{model.m[4], model.m[5], model.m[6]};
  const Vec3 c2{model.m[8], model.m[9], model.m[10]};
  // The largest axis scale keeps the mesh covered under uneven scaling: scales 1, 2 and 3 turn
  // radius 2 into 6.
  const float maxScale = std::max({length(c0), length(c1), length(c2)});
  return {model.transformPoint(bounds.center()), bounds.radius() * maxScale};
}

}  // namespace engine
