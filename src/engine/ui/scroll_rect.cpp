/*
 * Scrolls a content rectangle inside a viewport by writing its anchoredPosition. beginDrag stores
 * the starting points that drag measures from, scrollBy and reveal make single steps, and
 * LateUpdate adds coasting and the pull back to the edges while no drag is on. They share
 * offsetFor, which gives the correction that brings the content back within the view, and
 * moveContent, which applies a position and notifies listeners. Screen pixels are converted to the
 * units of the content's parent first, since anchoredPosition is in those units.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

constexpr float kStopSpeed = 1.0f;      // content units per second below which motion ends
constexpr float kSnapDistance = 0.01f;  // the spring lands exactly once this close

float& axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }

// Critically damped spring towards target (the game-programming classic).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The polynomial below approximates exp(x), so decay falls smoothly with any step length;
  // velocity is updated in place and must be carried to the next frame.
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    velocity = 0;
  }
  return out;
}

// How far a drag past the edge shows: less and less the further it goes.
float rubber(float overStretch, float viewSize) {
  // The result approaches viewSize but stays below it: in a view of 100, a pull of 100 shows as
  // 100 * (1 - 1 / 1.55), about 35. It keeps the sign of overStretch.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) {
  content_ = content != nullptr ? content->handle<RectTransform>() : Handle<RectTransform>();
  dragging_ = false;
  velocity_ = {};
  // Starts the velocity measurement at the new content's position, so the swap itself is not read
  // as motion.
  if (content != nullptr) previousPosition_ = content->anchoredPosition();
}

void ScrollRect::setViewport(RectTransform* viewport) {
  viewport_ = viewport != nullptr ? viewport->handle<RectTransform>() : Handle<RectTransform>();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject().getComponent<RectTransform>();
}

// A parent drawn at scale 0.5 gives 2 content units per canvas unit. A zero scale gives 0 rather
// than a division by zero.
Vec2 ScrollRect::contentUnitsPerCanvasUnit() const {
  const RectTransform* parent = content_ ? content_->parentRect() : nullptr;
  const Vec2 s = parent != nullptr ? parent->space().toCanvas.scale : Vec2{1, 1};
  return {s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0};
}

Vec2 ScrollRect::toContentUnits(Vec2 screenPx) const {
  const Canvas* canvas = content_ ? content_->canvas() : nullptr;
  const Vec2 units = canvas != nullptr ? canvas->screenToCanvas(screenPx) : screenPx;
  const Vec2 k = contentUnitsPerCanvasUnit();
  return {units.x * k.x, units.y * k.y};
}

// Returns the move, in content units, that would bring the content back to the edges if it were
// first shifted by delta from where it is now. The rectangles are compared in canvas units, so
// delta is converted on the way in and the result on the way out.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
  const RectTransform* content = content_.get();
  const RectTransform* view = viewport();
  if (content == nullptr || view == nullptr || movement_ == ScrollMovement::Unrestricted) return {};
  const Vec2 k = contentUnitsPerCanvasUnit();
  const Rect viewRect = view->worldRect();
  const Rect contentRect = content->worldRect();
  const bool enabled[2] = {horizontal_, vertical_};
  Vec2 offset{};
  for (int i = 0; i < 2; ++i) {
    if (!enabled[i]) continue;
    const float toCanvas = axis(k, i) != 0 ? 1 / axis(k, i) : 0;
    float lo = axis(contentRect.min(), i) + axis(delta, i) * toCanvas;
    float hi = axis(contentRect.max(), i) + axis(delta, i) * toCanvas;
    const float viewLo = axis(viewRect.min(), i);
    const float viewHi = axis(viewRect.max(), i);
    // Content smaller than the view is kept at the side its pivot names.
    const float excess = (viewHi - viewLo) - (hi - lo);
    // Widening the span to the view's size lets the edge tests below align it. With a view of
    // 0..100, content at 0..40 and pivot 1, the span becomes -60..40 and the correction is +60,
    // putting the content's top at 100.
    if (excess > 0) {
      lo -= excess * axis(content->pivot(), i);
      hi += excess * (1 - axis(content->pivot(), i));
    }
    float o = 0;
    if (lo > viewLo) {
      o = viewLo - lo;
    } else if (hi < viewHi) {
      o = viewHi - hi;
    }
    axis(offset, i) = o * axis(k, i);
  }
  return offset;
}

bool ScrollRect::beginDrag(Vec2 screenPx) {
  const RectTransform* content = content_.get();
  if (content == nullptr || !isActiveAndEnabled()) return false;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = toContentUnits(screenPx);
  contentStart_ = content->anchoredPosition();
  return true;
}

void ScrollRect::drag(Vec2 screenPx) {
  RectTransform* content = content_.get();
  if (!dragging_ || content == nullptr) return;
  const Vec2 pointer = toContentUnits(screenPx);
  const Vec2 delta{horizontal_ ? pointer.x - pointerStart_.x : 0, vertical_ ? pointer.y - pointerStart_.y : 0};
  // Measured from the start of the drag, not the last event, so rubber-band corrections do not
  // build up from move to move.
  Vec2 position = contentStart_ + delta;
  // The content has not moved yet, so offsetFor needs the difference from its current position,
  // not from contentStart_.
  const Vec2 offset = offsetFor(position - content->anchoredPosition());
  position = position + offset;
  if (movement_ == ScrollMovement::Elastic) {
    const RectTransform* view = viewport();
    const Vec2 k = contentUnitsPerCanvasUnit();
    const Vec2 viewSize = view != nullptr ? view->worldRect().size() : Vec2{};
    // position now sits on the edge, and offset points back inside; subtracting its damped length
    // puts the content partly past the edge again, on the side it was dragged to.
    for (int i = 0; i < 2; ++i)
      if (axis(offset, i) != 0) axis(position, i) -= rubber(axis(offset, i), axis(viewSize, i) * axis(k, i));
  }
  moveContent(position);
}

void ScrollRect::scrollBy(Vec2 screenPx) {
  RectTransform* content = content_.get();
  // Refused during a drag, whose next move would overwrite the step with a position based on its
  // own start.
  if (content == nullptr || dragging_ || !isActiveAndEnabled()) return;
  const Vec2 units = toContentUnits(screenPx) - toContentUnits({0, 0});
  const Vec2 delta{horizontal_ ? units.x : 0, vertical_ ? units.y : 0};
  velocity_ = {};
  // The full correction is added even in Elastic mode, so a step stops at the edge instead of
  // stretching past it.
  moveContent(content->anchoredPosition() + delta + offsetFor(delta));
}

void ScrollRect::reveal(const Rect& target) {
  const RectTransform* view = viewport();
  if (view == nullptr) return;
  const Rect v = view->screenRect();
  // Works in screen pixels, as scrollBy expects. A view of 0..100 and a target of 80..130 give a
  // shift of -30. A target overhanging both sides is aligned by its min edge, because that test
  // comes first.
  Vec2 shift{};
  if (target.xMin() < v.xMin()) shift.x = v.xMin() - target.xMin();
  else if (target.xMax() > v.xMax()) shift.x = v.xMax() - target.xMax();
  if (target.yMin() < v.yMin()) shift.y = v.yMin() - target.yMin();
  else if (target.yMax() > v.yMax()) shift.y = v.yMax() - target.yMax();
  if (shift != Vec2{}) scrollBy(shift);
}

void ScrollRect::moveContent(Vec2 position) {
  RectTransform* content = content_.get();
  // An unchanged position returns early, so listeners hear only real moves.
  if (content == nullptr || content->anchoredPosition() == position) return;
  content->setAnchoredPosition(position);
  onValueChanged.invoke(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  // Unscaled time keeps the motion going while game time is slowed or stopped. The check below
  // also protects the division by dt.
  const float dt = world().time().unscaledDeltaTime;
  if (dt <= 0) return;
  const bool enabled[2] = {horizontal_, vertical_};
  const Vec2 offset = offsetFor({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = content->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      float& v = axis(velocity_, i);
      float& p = axis(position, i);
      if (!enabled[i]) {
        v = 0;
      } else if (movement_ == ScrollMovement::Elastic && axis(offset, i) != 0) {
        if (std::fabs(axis(offset, i)) < kSnapDistance) {
          p += axis(offset, i);
          v = 0;
        } else {
          // The target is the edge itself, and v carries the speed at release into the spring.
          p = smoothDamp(p, p + axis(offset, i), v, elasticity_, dt);
          if (std::fabs(v) < kStopSpeed) v = 0;
        }
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of frame rate: with a rate of
        // 0.25, half a second halves the speed however many frames it takes.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < kStopSpeed) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    // Coasting may have crossed an edge in this step, so the new position is corrected before it
    // is applied.
    if (movement_ == ScrollMovement::Clamped) position = position + offsetFor(position - content->anchoredPosition());
    moveContent(position);
  }
  if (dragging_ && inertia_) {
    const Vec2 measured = (content->anchoredPosition() - previousPosition_) * (1 / dt);
    // Smooths out uneven pointer movement: a 0.02 s frame takes 20% of the new measurement, and
    // frames of 0.1 s or longer take all of it.
    const float blend = std::fmin(1.0f, dt * 10);
    velocity_ = velocity_ + (measured - velocity_) * blend;
  }
  // Recorded outside drags too, so a new drag's first measurement excludes earlier coasting.
  previousPosition_ = content->anchoredPosition();
}

}  // namespace engine
