/*
 * Converts between screen pixels and canvas units through one scale factor, computed on demand
 * from the screen size, reference resolution, match and menu scale. The setters keep both sizes
 * positive and finite, which the logarithms and divisions rely on.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// NaN fails the comparisons; infinity passes them and needs isfinite.
bool positive(Vec2 v) { return v.x > 0 && v.y > 0 && std::isfinite(v.x) && std::isfinite(v.y); }

std::string describe(Vec2 v) { return std::to_string(v.x) + "x" + std::to_string(v.y); }

}  // namespace

void Canvas::setReferenceResolution(Vec2 size) {
  if (!positive(size)) {
    log::error("canvas '" + gameObject().name() + "': reference resolution " + describe(size) +
               " is not a positive size; kept " + describe(referenceResolution_));
    return;
  }
  referenceResolution_ = size;
}

void Canvas::setScreenSize(Vec2 pixels) {
  if (!positive(pixels)) {
    log::error("canvas '" + gameObject().name() + "': screen size " + describe(pixels) +
               " is not a positive size; kept " + describe(screenSize_));
    return;
  }
  screenSize_ = pixels;
}

// With match 0.5, a 2560x720 screen on a 1280x720 reference has logs 1 and 0, so the fit is 2^0.5,
// about 1.41, before uiScale_.
float Canvas::scaleFactor() const {
  const float logWidth = std::log2(screenSize_.x / referenceResolution_.x);
  const float logHeight = std::log2(screenSize_.y / referenceResolution_.y);
  return std::exp2(lerpf(logWidth, logHeight, match_)) * uiScale_;
}

Vec2 Canvas::size() const { return screenSize_ * (1.0f / scaleFactor()); }

Vec2 Canvas::screenToCanvas(Vec2 pixels) const { return pixels * (1.0f / scaleFactor()); }

Vec2 Canvas::canvasToScreen(Vec2 units) const { return units * scaleFactor(); }

Rect Canvas::canvasToScreen(const Rect& units) const {
  const float s = scaleFactor();
  return {units.x * s, units.y * s, units.width * s, units.height * s};
}

// The walk starts at the parent, so a RectTransform on the canvas' own object does not count.
bool Canvas::isRoot() const {
  for (const SceneObject* o = gameObject().transform().parent(); o != nullptr; o = o->transform().parent())
    if (o->getComponent<RectTransform>() != nullptr) return false;
  return true;
}

}  // namespace engine
