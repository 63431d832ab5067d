#pragma once
// Camera matrices and view-volume tests. The scene is left-handed (Y up, X right, Z forward);
// GL clip space is right-handed, so the view matrix mirrors Z: a camera with the identity rotation
// looks along +Z with +Y up and +X to the right on screen.
#include <array>

#include "engine/core/math.h"
#include "engine/render/frame_desc.h"

namespace engine {

Mat4 viewMatrix(const CameraDesc& camera);
Mat4 projectionMatrix(const CameraDesc& camera, float aspect, float farClip);

struct Plane {
  Vec3 normal{};  // points into the kept half-space
  float offset = 0;
  float distance(Vec3 p) const { return dot(normal, p) + offset; }
};

// The six planes of a view-projection volume (left, right, bottom, top, near, far).
struct Frustum {
  std::array<Plane, 6> planes{};
  static Frustum fromViewProjection(const Mat4& viewProjection);
  // False only when the sphere lies wholly outside one plane.
  bool intersectsSphere(Vec3 center, float radius) const;
};

// World-space bounding sphere of a mesh's bounds moved by a model matrix (scale included).
struct Sphere {
  Vec3 center{};
  float radius = 0;
};
Sphere worldSphere(const Bounds& bounds, const Mat4& model);

}  // namespace engine
