/*
 * Checks a body shape and builds the matching Bullet shape around a given origin. buildShape picks
 * the build overload for the shape held in the variant, and that overload returns either a shape
 * or an error text. With a zero shift, boxes, spheres and capsules use Bullet's own primitives;
 * with any other shift they become hulls or sphere sets whose points are moved by it, since
 * primitives are centred on their origin.
 */
#include "engine/physics/detail/shape_builder.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/detail/bullet_convert.h"

namespace engine::detail {
namespace {

bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

BuiltShape fail(std::string error) { return {nullptr, std::move(error)}; }

// Hull margins grow the shape outwards; the points are pulled in by it so the surface stays within
// a centimetre of where the caller put it.
constexpr float kHullMargin = 0.01f;

// Needs at least one point, because the centre is their average. For a cube with half extents of
// 1, the corner (1, 1, 1) moves in by about 0.0058 on each axis to 0.9942; the margin then puts
// the faces near 1.0042.
std::unique_ptr<btConvexHullShape> hullOf(const std::vector<Vec3>& points, Vec3 shift) {
  Vec3 centre;
  for (const Vec3& p : points) centre += p;
  centre = centre / static_cast<float>(points.size());
  auto shape = std::make_unique<btConvexHullShape>();
  shape->setMargin(kHullMargin);
  for (const Vec3& p : points) {
    const Vec3 inward = normalize(centre - p) * kHullMargin;
    // Passing false puts off the bounds update, which is done once after the loop.
    shape->addPoint(toBt(p + inward - shift), false);
  }
  shape->recalcLocalAabb();
  // Face data lets Bullet clip a face against the ground and keep several contact points, so a
  // flat landing pushes evenly instead of at one arbitrary corner.
  shape->initializePolyhedralFeatures();
  return shape;
}

std::unique_ptr<btMultiSphereShape> spheresOf(std::initializer_list<Vec3> centres, float radius, Vec3 shift) {
  std::vector<btVector3> at;
  std::vector<btScalar> radii;
  for (const Vec3& c : centres) {
    at.push_back(toBt(c - shift));
    radii.push_back(radius);
  }
  return std::make_unique<btMultiSphereShape>(at.data(), radii.data(), static_cast<int>(at.size()));
}

BuiltShape build(const BoxShape& box, Vec3 shift) {
  const Vec3 h = box.halfExtents;
  if (!positive(h.x) || !positive(h.y) || !positive(h.z)) {
    return fail(fmt::format("box half extents must be positive, got ({}, {}, {})", h.x, h.y, h.z));
  }
  if (shift == Vec3{}) {
    auto shape = std::make_unique<btBoxShape>(toBt(h));
    shape->initializePolyhedralFeatures();
    return {std::move(shape), {}};
  }
  std::vector<Vec3> corners;
  // Each bit of i picks the sign on one axis: i = 5 has bits 1 and 4 set and gives (h.x, -h.y,
  // h.z).
  for (int i = 0; i < 8; ++i) corners.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  return {hullOf(corners, shift), {}};
}

BuiltShape build(const SphereShape& sphere, Vec3 shift) {
  if (!positive(sphere.radius)) return fail(fmt::format("sphere radius must be positive, got {}", sphere.radius));
  if (shift == Vec3{}) return {std::make_unique<btSphereShape>(sphere.radius), {}};
  return {spheresOf({Vec3{}}, sphere.radius, shift), {}};
}

BuiltShape build(const CapsuleShape& capsule, Vec3 shift) {
  // A height of exactly twice the radius is allowed and leaves a straight part of 0, which is a
  // sphere.
  if (!positive(capsule.radius) || !std::isfinite(capsule.height) || capsule.height < 2.0f * capsule.radius) {
    return fail(
        fmt::format("capsule needs a positive radius and a height of at least twice it, got radius {} "
                    "height {}",
                    capsule.radius, capsule.height));
  }
  // Bullet's height is the straight part between the two caps.
  const float straight = capsule.height - 2.0f * capsule.radius;
  if (shift == Vec3{}) return {std::make_unique<btCapsuleShape>(capsule.radius, straight), {}};
  // A multi-sphere shape is the hull around its spheres, so two of them form the capsule. Radius
  // 0.5 and height 2 leave a straight part of 1, with centres at 0.5 and -0.5.
  return {spheresOf({Vec3{0, straight * 0.5f, 0}, Vec3{0, -straight * 0.5f, 0}}, capsule.radius, shift), {}};
}

BuiltShape build(const ConvexHullShape& hull, Vec3 shift) {
  if (hull.points.size() < 4) {
    return fail(fmt::format("convex hull needs at least 4 points, got {}", hull.points.size()));
  }
  for (const Vec3& p : hull.points) {
    if (!finite(p)) return fail("convex hull has a point that is not a finite number");
  }
  // Volume check: the points must span three dimensions.
  const Vec3 a = hull.points[0];
  // Takes b as the point farthest from a, then c as the point that spans the largest area with
  // them. If the points all coincide or lie on a line, c stays at a or nearly so in effect, and
  // the volume comes out near zero.
  Vec3 b = a;
  for (const Vec3& p : hull.points) {
    if (distance(p, a) > distance(b, a)) b = p;
  }
  Vec3 c = a;
  float best = 0;
  for (const Vec3& p : hull.points) {
    const float area = length(cross(b - a, p - a));
    if (area > best) {
      best = area;
      c = p;
    }
  }
  const Vec3 n = cross(b - a, c - a);
  float volume = 0;
  // The value is six times a tetrahedron's volume: for (0,0,0), (1,0,0), (0,1,0) and (0,0,1), n is
  // (0,0,1) and the result is 1. It shrinks with the cube of the hull's size.
  for (const Vec3& p : hull.points) volume = std::fmax(volume, std::fabs(dot(n, p - a)));
  if (volume < 1e-9f) return fail("convex hull points are flat (all in one plane or line)");

  return {hullOf(hull.points, shift), {}};
}

}  // namespace

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

BuiltShape buildShape(const BodyShape& shape, Vec3 origin) {
  // The overload is chosen at compile time for each alternative, so a new shape type needs its own
  // build function before this compiles.
  return std::visit([origin](const auto& s) { return build(s, origin); }, shape);
}

}  // namespace engine::detail
