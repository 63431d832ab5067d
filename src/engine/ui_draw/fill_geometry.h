#pragma once
// The part of its rectangle a filled image covers (bars, timers, gauges), as geometry.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect.h"

namespace engine {

// Horizontal (origin 0 = from the left, 1 = from the right) or vertical (0 = from the bottom,
// 1 = from the top); amount 0..1.
Rect linearFillRect(const Rect& r, FillMethod method, int origin, float amount);

// A radial 360 fill: the rectangle swept by a hand turning from the origin edge's middle
// (0 = bottom, 1 = right, 2 = top, 3 = left), clockwise unless told otherwise, through
// amount x 360 degrees. The sweep is even in the rectangle's own proportions, so a quarter
// covers exactly one quadrant of any rectangle.
struct RadialFillShape {
  // Empty when nothing shows; for a full turn the rectangle's outline. Otherwise the centre
  // first, then the edge points in sweep order: a fan from points[0] covers the swept area.
  std::vector<Vec2> points;
  bool full = false;
};
RadialFillShape radialFillShape(const Rect& r, int origin, bool clockwise, float amount);

// Area of a simple polygon (any winding), for checks.
float polygonArea(const std::vector<Vec2>& points);

}  // namespace engine
