/*
 * Makes lists of frames along straights, arcs, slopes and free point lists, which callers then
 * move into place with frameMatrix and transformPath. Slopes are only a list of points handed to
 * pathThroughPoints, while straights and arcs compute their frames directly. Each maker fills in
 * the distance as it goes, and moving a path leaves those distances alone.
 */
#include "scenes/track/sweep_path.h"

#include <algorithm>
#include <cmath>

namespace scenes {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;
using engine::kDegToRad;
using engine::kPi;

namespace {

// Rolls a frame about its forward axis; positive rolls raise the right edge (the top tips left).
PathFrame rolled(PathFrame f, float degrees) {
  // The forward axis is the axis of rotation, so heading, position and distance stay as they were.
  if (degrees == 0) return f;
  const Quat q = Quat::axisAngle(f.forward, degrees);
  f.right = q * f.right;
  f.up = q * f.up;
  return f;
}

// Its slope, 6t(1 - t), is zero at 0 and at 1, which is what eases a climb in and out. A quarter
// of the way along, only about 0.16 of the rise is done.
float smoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// Each axis fills one column of four floats, so elements 3, 7, 11 and 15 keep what a default Mat4
// holds.
Mat4 frameMatrix(const PathFrame& f) {
  Mat4 m;
  m.m[0] = f.right.x; m.m[1] = f.right.y; m.m[2] = f.right.z;
  m.m[4] = f.up.x; m.m[5] = f.up.y; m.m[6] = f.up.z;
  m.m[8] = f.forward.x; m.m[9] = f.forward.y; m.m[10] = f.forward.z;
  m.m[12] = f.position.x; m.m[13] = f.position.y; m.m[14] = f.position.z;
  return m;
}

float pathLength(const Path& path) { return path.empty() ? 0.0f : path.back().distance; }

Path straightPath(float length, int steps) {
  steps = std::max(steps, 1);
  Path out;
  for (int i = 0; i <= steps; ++i) {
    const float d = length * static_cast<float>(i) / static_cast<float>(steps);
    PathFrame f;
    f.position = {0, 0, d};
    f.distance = d;
    out.push_back(f);
  }
  return out;
}

Path arcPath(float radius, float angleDegrees, float bankDegrees, int steps) {
  // 90 degrees give 18 steps and 7 degrees give the minimum of 2. A single step would sample the
  // bank only at its two flat ends and lose it.
  if (steps <= 0) steps = std::max(2, static_cast<int>(std::ceil(std::fabs(angleDegrees) / 5.0f)));
  const float sign = angleDegrees < 0 ? -1.0f : 1.0f;
  const float total = std::fabs(angleDegrees) * kDegToRad;
  // The turn centre sits to the side we turn towards.
  const Vec3 centre{sign * radius, 0, 0};
  Path out;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float a = total * t;
    PathFrame f;
    // At a = 0 the offset cancels the centre, so the arc starts at the origin. A right turn of
    // radius 10 through 90 degrees ends at (10, 0, 10), heading +X.
    f.position = centre + Vec3{-sign * radius * std::cos(a), 0, radius * std::sin(a)};
    f.forward = {sign * std::sin(a), 0, std::cos(a)};
    f.right = cross(Vec3::up(), f.forward);
    f.up = Vec3::up();
    f.distance = radius * a;
    // Banking towards the inside: a right turn lowers the right edge.
    const float bank = bankDegrees * std::sin(kPi * t);
    // The half sine peaks at t = 0.5. Positive rolls raise the right edge, hence the minus for
    // right turns.
    out.push_back(rolled(f, -sign * bank));
  }
  return out;
}

Path slopePath(float length, float rise, int steps) {
  steps = std::max(steps, 1);
  std::vector<Vec3> points;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // Steps are even along Z, not along the slope. The distances come from the points, so a rise
    // of 30 over a length of 40 gives a path of at least 50.
    points.push_back({0, rise * smoothStep(t), length * t});
  }
  return pathThroughPoints(points);
}

Path pathThroughPoints(const std::vector<Vec3>& points, const std::vector<float>& bankDegrees, Vec3 worldUp) {
  Path out;
  const std::size_t n = points.size();
  float travelled = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Direction: the chord through the neighbours, so a bend shares its turn between segments.
    const Vec3 ahead = points[std::min(i + 1, n - 1)];
    const Vec3 behind = points[i == 0 ? 0 : i - 1];
    Vec3 forward = normalize(ahead - behind);
    // Neighbours that coincide give no direction, so the heading of the frame before carries on.
    if (length(forward) < 1e-6f) forward = out.empty() ? Vec3::forward() : out.back().forward;
    if (i > 0) travelled += distance(points[i], points[i - 1]);
    PathFrame f;
    f.position = points[i];
    f.forward = forward;
    Vec3 right = normalize(cross(worldUp, forward));
    // Heading straight along worldUp leaves no sideways direction to derive, so the previous
    // frame's is kept.
    if (length(right) < 1e-6f) right = out.empty() ? Vec3::right() : out.back().right;
    f.right = right;
    f.up = normalize(cross(forward, right));
    f.distance = travelled;
    out.push_back(rolled(f, i < bankDegrees.size() ? bankDegrees[i] : 0.0f));
  }
  return out;
}

Path transformPath(const Path& path, const Mat4& transform) {
  Path out = path;
  for (PathFrame& f : out) {
    // The distance isn't touched, which holds only because a rigid transform keeps lengths.
    f.position = transform.transformPoint(f.position);
    f.forward = normalize(transform.transformVector(f.forward));
    f.right = normalize(transform.transformVector(f.right));
    f.up = normalize(transform.transformVector(f.up));
  }
  return out;
}

}  // namespace scenes
