#pragma once
// Where a UI rectangle lives: its layout rectangle in its parent's (unscaled) units, and the
// mapping from those units to canvas units, which carries the scales of the object and its
// ancestors. Tree walks (painting, hit testing) pass a RectSpace down so each rectangle is
// computed once.
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

// x' = scale * x + offset, per axis. UI rectangles stay axis-aligned: rotation is not applied.
struct RectMapping {
  Vec2 scale{1, 1};
  Vec2 offset{};

  constexpr Vec2 apply(Vec2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
  // A negative scale mirrors the rectangle; the result is normalised to a positive size.
  constexpr Rect apply(const Rect& r) const {
    const Vec2 a = apply(r.min());
    const Vec2 b = apply(r.max());
    return Rect::fromMinMax({a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}, {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y});
  }
  // This mapping applied after inner.
  constexpr RectMapping after(const RectMapping& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y},
            {scale.x * inner.offset.x + offset.x, scale.y * inner.offset.y + offset.y}};
  }
  // Scaling by factor about a fixed point.
  static constexpr RectMapping scaleAbout(Vec2 point, Vec2 factor) {
    return {factor, {point.x * (1 - factor.x), point.y * (1 - factor.y)}};
  }
};

struct RectSpace {
  Rect rect;               // layout rectangle, in the units of toCanvas' input
  RectMapping toCanvas;    // to canvas units
  constexpr Rect canvasRect() const { return toCanvas.apply(rect); }
};

}  // namespace engine
