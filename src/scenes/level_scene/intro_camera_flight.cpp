/*
 * Places its own object anew in each late update: on a spline through the path's points, or on a
 * circle round the spawn point while there is no path or it has no points. The clock runs from the
 * first update either way, so a path that turns up late is joined part-way, not from its first
 * point.
 */
#include "scenes/level_scene/intro_camera_flight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/scene_refs/object_names.h"
#include "scenes/track/intro_camera_path.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kOrbitRadius = 28;
constexpr float kOrbitHeight = 14;
constexpr float kOrbitDegreesPerSecond = 24;

// Catmull-Rom through p1..p2 with p0 and p3 as neighbours.
Vec3 spline(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void IntroCameraFlight::LateUpdate() {
  // The level root is shown by the level controller's start, so the path is looked up until found.
  if (!path_)
    if (IntroCameraPath* p = world().findComponent<IntroCameraPath>()) path_ = p->handle<IntroCameraPath>();
  elapsed_ += world().time().deltaTime;
  const IntroCameraPath* path = path_.get();
  if (path == nullptr || path->points.empty()) {
    const engine::SceneObject* spawn = world().find(game::names::kSpawnPoint);
    const Vec3 centre = spawn ? spawn->transform().position() : Vec3{};
    const float a = elapsed_ * kOrbitDegreesPerSecond * engine::kDegToRad;
    transform().setPosition(centre + Vec3{std::sin(a) * kOrbitRadius, kOrbitHeight, -std::cos(a) * kOrbitRadius});
    transform().lookAt(centre);
    return;
  }
  const auto& pts = path->points;
  const int last = static_cast<int>(pts.size()) - 1;
  // Eased time is stretched over the segments. With 5 points last is 4: halfway through, smooth
  // gives 0.5 and t is 2, the start of segment 2. At the end t is 4, i is held at 3 and f is 1,
  // which lands on the last point.
  const float t = smooth(std::clamp(duration > 0 ? elapsed_ / duration : 1.0f, 0.0f, 1.0f)) * static_cast<float>(last);
  const int i = std::min(static_cast<int>(t), std::max(0, last - 1));
  const float f = last == 0 ? 0.0f : t - static_cast<float>(i);
  auto at = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, last))]; };
  const Vec3 position = spline(at(i - 1).position, at(i).position, at(i + 1).position, at(i + 2).position, f);
  const Vec3 target = engine::lerp(at(i).lookAt, at(i + 1).lookAt, f);
  transform().setPosition(position);
  // With the target on top of the camera there is no direction to look in, so the last rotation
  // stays.
  if (engine::length(target - position) > 1e-3f) transform().lookAt(target);
}

}  // namespace scenes
