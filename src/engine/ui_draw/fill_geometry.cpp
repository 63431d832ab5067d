/*
 * Works out which part of a rectangle a partial fill covers, as a smaller rectangle for straight
 * fills or a fan of points for radial ones. Both clamp the amount first, and y grows upwards
 * throughout.
 */
#include "engine/ui_draw/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect linearFillRect(const Rect& r, FillMethod method, int origin, float amount) {
  const float a = clamp01(amount);
  if (method == FillMethod::Vertical) {
    const float h = r.height * a;
    return {r.x, origin == 1 ? r.yMax() - h : r.y, r.width, h};
  }
  const float w = r.width * a;
  // Origin 1 keeps the right edge fixed: a width of 200 at 0.25 starts 150 in and is 50 wide.
  return {origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
}

RadialFillShape radialFillShape(const Rect& r, int origin, bool clockwise, float amount) {
  RadialFillShape out;
  // NaN would fail both range tests below, so it counts as nothing filled.
  const float a = std::isnan(amount) ? 0.0f : clamp01(amount);
  if (a <= 0 || r.empty()) return out;
  const Vec2 c = r.center();
  const Vec2 half{r.width * 0.5f, r.height * 0.5f};
  if (a >= 1) {
    out.full = true;
    out.points = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    return out;
  }
  // Angles of the unit square (y up): bottom, right, top, left; clockwise turns them down.
  constexpr float kStart[] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float turn = clockwise ? -1.0f : 1.0f;
  const auto edgePoint = [&](float degrees) {
    const float rad = degrees * kDegToRad;
    const Vec2 d{std::cos(rad), std::sin(rad)};
    // Makes the larger component 1, so 45 degrees lands exactly on a corner before half stretches
    // the square to the rectangle.
    const float k = 1.0f / std::max(std::abs(d.x), std::abs(d.y));  // out to the square's edge
    return Vec2{c.x + d.x * k * half.x, c.y + d.y * k * half.y};
  };
  // A clockwise quarter from the bottom sweeps 90 degrees: centre, bottom middle, lower left
  // corner, left middle.
  const float sweep = a * 360.0f;
  out.points.push_back(c);
  out.points.push_back(edgePoint(start));
  // The start is an edge's middle, so the square's corners come at 45, 135, 225 and 315 degrees.
  for (float corner = 45; corner < sweep; corner += 90) out.points.push_back(edgePoint(start + turn * corner));
  out.points.push_back(edgePoint(start + turn * sweep));
  return out;
}

float polygonArea(const std::vector<Vec2>& points) {
  float twice = 0;
  // With no points the index j wraps around, but the loop doesn't run and the area is 0.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    twice += points[j].x * points[i].y - points[i].x * points[j].y;
  return std::abs(twice) * 0.5f;
}

}  // namespace engine
