/*
 * Computes where a UI rectangle lies by recursing up to the outermost RectTransform and laying out
 * each level inside its parent's result. Layout uses unscaled units; object scales gather
 * separately in the mapping to canvas units, and screenRect adds the canvas factor last.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Without a canvas, a rectangle lays out on the reference canvas.
RectSpace fallbackSpace() { return {Rect{0, 0, Canvas::kDefaultResolution.x, Canvas::kDefaultResolution.y}, {}}; }

}  // namespace

RectSpace RectTransform::layoutIn(const RectSpace& parent) const {
  const Rect& p = parent.rect;
  const Vec2 lo{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
  const Vec2 hi{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
  // sizeDelta adds to the anchor span: anchors 0 to 1 across 1280 with a delta of -20 give a width
  // of 1260.
  const Vec2 size{hi.x - lo.x + sizeDelta_.x, hi.y - lo.y + sizeDelta_.y};
  const Vec2 pivotAt{lerpf(lo.x, hi.x, pivot_.x) + anchoredPosition_.x, lerpf(lo.y, hi.y, pivot_.y) + anchoredPosition_.y};
  // With all anchors and pivots at 0.5 in 1280x720, a 200x100 delta gives pivot (640, 360) and
  // corner (540, 310).
  const Rect rect{pivotAt.x - size.x * pivot_.x, pivotAt.y - size.y * pivot_.y, size.x, size.y};
  const Vec3 s = transform().localScale();
  // Scaling about the pivot keeps that point in place while the edges move.
  return {rect, parent.toCanvas.after(RectMapping::scaleAbout(pivotAt, {s.x, s.y}))};
}

RectTransform* RectTransform::parentRect() const {
  for (const SceneObject* o = gameObject().transform().parent(); o != nullptr; o = o->transform().parent())
    if (auto* rt = o->getComponent<RectTransform>()) return rt;
  return nullptr;
}

RectSpace RectTransform::space() const {
  if (const RectTransform* parent = parentRect()) return layoutIn(parent->space());
  // Reached only without a RectTransform above: such a canvas fills the screen and its own anchors
  // are ignored.
  if (const Canvas* own = gameObject().getComponent<Canvas>()) return own->rootSpace();
  if (const Canvas* c = canvas()) return layoutIn(c->rootSpace());
  return layoutIn(fallbackSpace());
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // Does not stop at the first match, so the outermost canvas wins.
  for (const SceneObject* o = &gameObject(); o != nullptr; o = o->transform().parent())
    if (auto* c = o->getComponent<Canvas>()) found = c;
  return found;
}

Rect RectTransform::worldRect() const { return space().canvasRect(); }

Rect RectTransform::screenRect() const {
  const Rect r = worldRect();
  const Canvas* c = canvas();
  return c != nullptr ? c->canvasToScreen(r) : r;
}

}  // namespace engine
