#pragma once
// An axis-aligned rectangle: origin at its bottom-left corner, y up (canvas units or screen
// pixels, whichever the owner says).
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;

  static constexpr Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  // Min edges inside, max edges outside, so neighbours that share an edge never both contain a point.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool overlaps(const Rect& o) const {
    return o.x < xMax() && x < o.xMax() && o.y < yMax() && y < o.yMax();
  }
};

// The common part of two rectangles; zero-sized when they do not overlap.
constexpr Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 hi{std::max(lo.x, std::min(a.xMax(), b.xMax())), std::max(lo.y, std::min(a.yMax(), b.yMax()))};
  return Rect::fromMinMax(lo, hi);
}

}  // namespace engine
