/*
 * Keeps a clamped value and shows it through the anchors of a fill and a handle rectangle. Drags
 * and normalized values become plain values and go through set, which clamps, stores, redraws and
 * then notifies. updateVisuals maps the value back to 0..1 and places both rectangles, so moving
 * them needs no layout code here.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Axis {
  int index;      // 0 = x, 1 = y
  bool reversed;  // the value grows towards the low edge
};

// Indexed by the enum's number, so the rows must stay in the order of SliderDirection.
constexpr Axis kAxes[] = {
    {0, false},  // LeftToRight
    {0, true},   // RightToLeft
    {1, false},  // BottomToTop
    {1, true},   // TopToBottom
};

Axis axisOf(SliderDirection d) { return kAxes[static_cast<int>(d)]; }

float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Rect& r, Vec2 p, int axis) {
  return axis == 0 ? (r.width > 0 ? (p.x - r.x) / r.width : 0) : (r.height > 0 ? (p.y - r.y) / r.height : 0);
}

}  // namespace

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // set returns early when the value stays the same, yet its place may move: 5 in 0..10 sits at
  // 0.5, but in -10..10 at 0.75.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

void Slider::setDirection(SliderDirection d) {
  direction_ = d;
  updateVisuals();
}

float Slider::clampValue(float v) const {
  if (std::isnan(v)) v = min_;
  // Sorting the bounds keeps the clamp valid while min_ is above max_, as can happen between two
  // setter calls.
  float c = clampf(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::set(float v, bool notify) {
  const float c = clampValue(v);
  // Compared after clamping, so dragging on beyond an end does not notify again.
  if (c == value_) return;
  value_ = c;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : clamp01((value_ - min_) / (max_ - min_)); }

void Slider::setNormalizedValue(float t) { setValue(lerpf(min_, max_, clamp01(t))); }

void Slider::setFillRect(RectTransform* fill) {
  fill_ = fill != nullptr ? fill->handle<RectTransform>() : Handle<RectTransform>();
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
  handle_ = handle != nullptr ? handle->handle<RectTransform>() : Handle<RectTransform>();
  updateVisuals();
}

void Slider::dragTo(Vec2 screenPx) {
  const RectTransform* handle = handle_.get();
  const RectTransform* track = handle != nullptr ? handle->parentRect() : nullptr;
  if (track == nullptr) track = gameObject().getComponent<RectTransform>();
  if (track == nullptr) return;
  const Axis axis = axisOf(direction_);
  const float t = clamp01(along(track->screenRect(), screenPx, axis.index));
  // A reversed axis counts from the high edge: a touch at 0.2 of the track's height gives 0.8 for
  // TopToBottom.
  setNormalizedValue(axis.reversed ? 1 - t : t);
}

void Slider::updateVisuals() {
  const Axis axis = axisOf(direction_);
  const float t = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    Vec2 lo{0, 0};
    Vec2 hi{1, 1};
    // At t = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; the other axis stays at 0..1.
    along(lo, axis.index) = axis.reversed ? 1 - t : 0;
    along(hi, axis.index) = axis.reversed ? 1 : t;
    fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    Vec2 lo{0, 0};
    Vec2 hi{1, 1};
    // Equal anchors make the handle a point on this axis, so its sizeDelta alone sets its length
    // there.
    along(lo, axis.index) = along(hi, axis.index) = axis.reversed ? 1 - t : t;
    handle->setAnchors(lo, hi);
  }
}

}  // namespace engine
