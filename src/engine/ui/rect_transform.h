#pragma once
// The rectangle of a UI object, anchored to its parent's rectangle as mobile UI toolkits do.
//
// The anchors (anchorMin, anchorMax, 0..1 of the parent rectangle) mark a reference area in the
// parent; equal anchors make it a point, different ones stretch it with the parent. The
// rectangle's size is the anchor area's size plus sizeDelta; its pivot (0..1 of its own size)
// sits at the pivot-weighted point of the anchor area plus anchoredPosition. The object's
// Transform localScale (x, y) scales the rectangle, and everything under it, about the pivot;
// animations use it. The Transform's position and rotation are not used by UI objects.
//
// The parent rectangle is that of the nearest ancestor with a RectTransform; objects without one
// are see-through. A root Canvas spans the whole canvas, whatever its own anchors say.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_space.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v) { anchorMin_ = v; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v) { anchorMax_ = v; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 v) { pivot_ = v; }
  // Canvas units (before the scales of this object and its ancestors).
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

  // Children are drawn clipped to this rectangle and cannot be touched outside it (a mask).
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool on) { clipsChildren_ = on; }

  // The rectangle in canvas units: origin at the canvas' bottom-left corner, y up.
  Rect worldRect() const;
  // The rectangle in screen pixels (origin bottom-left, y up), through the root canvas.
  Rect screenRect() const;
  // Size before the scales of this object and its ancestors.
  Vec2 size() const { return space().rect.size(); }

  // This rectangle laid out in a given parent space; tree walks use it to avoid re-walking up.
  RectSpace layoutIn(const RectSpace& parent) const;
  // This rectangle laid out from the root canvas down.
  RectSpace space() const;
  // The root canvas this rectangle belongs to, or null when it is on none.
  Canvas* canvas() const;
  // The nearest ancestor's RectTransform (null at the top of a UI tree).
  RectTransform* parentRect() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  bool clipsChildren_ = false;
};

}  // namespace engine
