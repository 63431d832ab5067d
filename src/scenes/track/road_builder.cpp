#include "scenes/track/road_builder.h"

#include <utility>

namespace scenes {

using engine::Vec2;

namespace {

// The slab reaches out under the barriers.
float slabHalfWidth(const RoadStyle& s) { return s.width * 0.5f + (s.barriers ? s.barrierWidth : 0.0f); }

}  // namespace

Profile roadSurfaceProfile(const RoadStyle& s) {
  const float h = s.width * 0.5f;
  return {{{{-h, 0}, {h, 0}, s.surfaceColor, 0, 1}}};
}

Profile roadBodyProfile(const RoadStyle& s) {
  const float h = slabHalfWidth(s);
  const float t = s.thickness;
  Profile p;
  // Clockwise outline seen along the road: right side down, underside right to left, left side up.
  p.segments.push_back({{h, 0}, {h, -t}, s.bodyColor, 0, t});
  p.segments.push_back({{h, -t}, {-h, -t}, s.bodyColor, 0, 2 * h});
  p.segments.push_back({{-h, -t}, {-h, 0}, s.bodyColor, 0, t});
  return p;
}

Profile roadBarrierProfile(const RoadStyle& s) {
  Profile p;
  if (!s.barriers) return p;
  const float in = s.width * 0.5f;
  const float out = in + s.barrierWidth;
  const float top = s.barrierHeight;
  for (const float side : {-1.0f, 1.0f}) {
    // Each barrier is an open box standing on the slab; its faces run clockwise seen along the
    // road: up the face on the left, across the top, down the face on the right.
    Vec2 a{side * in, 0}, b{side * in, top}, c{side * out, top}, d{side * out, 0};
    if (side < 0) {
      std::swap(a, d);
      std::swap(b, c);
    }
    p.segments.push_back({a, b, s.barrierColor, 0, 0.45f});
    p.segments.push_back({b, c, s.barrierColor, 0.45f, 0.55f});
    p.segments.push_back({c, d, s.barrierColor, 0.55f, 1});
  }
  return p;
}

RoadMeshes buildRoad(const RoadStyle& s, const Path& path) {
  RoadMeshes out;
  out.surface = extrude(roadSurfaceProfile(s), path, {s.surfaceVPerMetre});
  out.body = extrude(roadBodyProfile(s), path, {s.surfaceVPerMetre});
  out.barriers = extrude(roadBarrierProfile(s), path, {s.barrierVPerMetre});
  return out;
}

}  // namespace scenes
