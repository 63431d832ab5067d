/*
 * Pins down the camera's conventions and the culling and sorting built on them. Points are
 * projected through the combined projection and view matrix to check axes and yaw, the same
 * product yields a frustum that is tested against spheres, and a hand-made frame goes through
 * buildDrawOrder to check which items survive and in what order.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/draw_order.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/null_renderer.h"

namespace engine {
namespace {

// Normalised device coordinates of a world point.
Vec3 project(const CameraDesc& cam, Vec3 world) {
  // The view matrix stands on the right, so it is applied to the point first.
  const Mat4 vp = projectionMatrix(cam, 16.0f / 9.0f, cam.farClip) * viewMatrix(cam);
  const Vec3 clip = vp.transformPoint(world);
  // The clip-space w comes from the bottom row of the column-major matrix. Dividing by it here
  // relies on transformPoint returning the point undivided.
  const float w = vp.m[3] * world.x + vp.m[7] * world.y + vp.m[11] * world.z + vp.m[15];
  return clip / w;
}

TEST(CameraView, IdentityCameraLooksAlongPlusZWithXRightAndYUp) {
  CameraDesc cam;
  const Vec3 ahead = project(cam, {0, 0, 10});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(project(cam, {2, 0, 10}).x, 0.05f);
  EXPECT_GT(project(cam, {0, 2, 10}).y, 0.05f);
  EXPECT_LT(project(cam, {0, 0, 20}).z, 1);
  EXPECT_GT(project(cam, {0, 0, 20}).z, ahead.z) << "farther is deeper";
}

TEST(CameraView, YawRightTurnsTheViewTowardsPlusX) {
  CameraDesc cam;
  cam.position = {0, 5, 0};
  cam.rotation = Quat::euler(0, 90, 0);
  // After a 90 degree yaw the point lies 10 units straight ahead at camera height, so it must land
  // in the centre of the screen.
  const Vec3 p = project(cam, {10, 5, 0});
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.y, 0, 1e-4f);
  // With the view turned to +X, world +Z lies on the left of the screen.
  EXPECT_LT(project(cam, {10, 5, 3}).x, 0);
}

TEST(CameraView, FrustumKeepsWhatIsInViewOnly) {
  CameraDesc cam;
  cam.farClip = 100;
  const Frustum f = Frustum::fromViewProjection(projectionMatrix(cam, 1.5f, cam.farClip) * viewMatrix(cam));
  struct Case {
    Vec3 centre;
    float radius;
    bool visible;
  };
  // The spheres at the edges must count as visible: one at z 105 with radius 10 reaches back to
  // 95, inside the far clip of 100, and one at z -2 with radius 3 reaches forward to z 1. The one
  // at z 150 starts at 140 and is out.
  const Case cases[] = {
      {{0, 0, 10}, 1, true},    {{0, 0, -10}, 1, false},  {{0, 0, 150}, 10, false},
      {{0, 0, 105}, 10, true},  {{200, 0, 10}, 5, false}, {{0, 0, -2}, 3, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.intersectsSphere(c.centre, c.radius), c.visible) << c.centre.x << "," << c.centre.z;
}

TEST(CameraView, WorldSphereFollowsScaleAndPosition) {
  const Bounds b{{-1, -1, -1}, {1, 1, 1}};
  const Sphere s = worldSphere(b, Mat4::trs({3, 0, 0}, Quat::euler(0, 30, 0), {1, 4, 1}));
  EXPECT_NEAR(s.center.x, 3, 1e-5f);
  // The box's corner is sqrt(3) from its centre and the largest scale is 4, so the radius is about
  // 6.93. The rotation must not change it.
  EXPECT_NEAR(s.radius, std::sqrt(3.0f) * 4, 1e-4f);
}

TEST(DrawOrder, CullsThenGroupsOpaqueByStateAndSortsBlendedFarFirst) {
  NullRenderer r;
  const MeshHandle a = r.createMesh(mesh::box({1, 1, 1}));
  const MeshHandle b = r.createMesh(mesh::sphere(1));
  FrameDesc frame;
  // Mesh, place and alpha are what differ between items; alpha 0.5 is what sends an item to the
  // blended list.
  const auto add = [&](const MeshHandle& m, Vec3 at, float alpha) {
    DrawItem d;
    d.mesh = m;
    d.model = Mat4::trs(at, Quat::identity(), Vec3::one());
    d.material.color.a = alpha;
    frame.items.push_back(d);
  };
  add(a, {0, 0, 10}, 1);    // 0
  add(b, {0, 0, 12}, 1);    // 1
  add(a, {0, 0, 14}, 1);    // 2
  add(a, {0, 0, -30}, 1);   // 3 behind the camera
  add(b, {0, 0, 20}, 0.5f); // 4
  add(b, {0, 0, 40}, 0.5f); // 5
  add(nullptr, {}, 1);      // 6
  const Frustum view = Frustum::fromViewProjection(projectionMatrix(frame.camera, 1, 500) * viewMatrix(frame.camera));
  DrawItemReporter reporter;
  DrawOrder order;
  log::CaptureSink log;
  buildDrawOrder(frame, view, r.id(), reporter, order);
  // Item 3 is culled and item 6, without a mesh, counts as refused instead. That leaves 0, 1 and 2
  // as opaque and 4 and 5 as blended.
  EXPECT_EQ(order.culled, 1);
  EXPECT_EQ(order.refused, 1);
  ASSERT_EQ(order.opaque.size(), 3u);
  // Items sharing a mesh end up next to each other.
  std::vector<std::size_t> boxSlots;
  for (std::size_t k = 0; k < order.opaque.size(); ++k)
    if (frame.items[order.opaque[k]].mesh == a) boxSlots.push_back(k);
  ASSERT_EQ(boxSlots.size(), 2u);
  EXPECT_EQ(boxSlots[1] - boxSlots[0], 1u);
  // Item 5 at z 40 comes before item 4 at z 20, since blending needs the farther surface drawn
  // first.
  EXPECT_EQ(order.transparent, (std::vector<std::uint32_t>{5, 4}));
}

}  // namespace
}  // namespace engine
