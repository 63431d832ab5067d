#pragma once
// A phone-style scrolling list: dragging moves the content rectangle inside the viewport (this
// object's rectangle unless another is set) along the enabled axes. Let go and it glides on with
// inertia, slowing down until it stops; pulled past an edge it stretches like rubber (Elastic)
// and springs back, or stops at the edge (Clamped). The content's anchoredPosition is the scroll
// position: the game may save it and set it back directly.
//
// Motion runs on real time in LateUpdate, so a list on a paused screen still scrolls. The
// viewport usually clips its children (RectTransform::setClipsChildren).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

class ScrollRect : public Component {
 public:
  // Fired with the content's anchoredPosition whenever scrolling moves it.
  UiEvent<Vec2> onValueChanged;

  void setContent(RectTransform* content);
  RectTransform* content() const { return content_.get(); }
  void setViewport(RectTransform* viewport);
  RectTransform* viewport() const;

  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  ScrollMovement movementType() const { return movement_; }
  void setMovementType(ScrollMovement m) { movement_ = m; }
  // Seconds the elastic spring takes to bring the content back.
  float elasticity() const { return elasticity_; }
  void setElasticity(float seconds) { elasticity_ = seconds > 0.001f ? seconds : 0.001f; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  // Fraction of the glide speed left after one second.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = clamp01(rate); }

  // Content units per second.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // A drag in screen pixels; UiSystem calls these once a press has moved far enough.
  bool beginDrag(Vec2 screenPx);
  void drag(Vec2 screenPx);
  void endDrag() { dragging_ = false; }
  // Moves the content by a screen-pixel distance along the enabled axes, kept within its
  // bounds (the mouse wheel, keyboard focus).
  void scrollBy(Vec2 screenPx);
  // Scrolls just far enough that this screen rectangle lies inside the viewport.
  void reveal(const Rect& screenRect);

 protected:
  void LateUpdate() override;
  void OnDisable() override {
    dragging_ = false;
    velocity_ = {};
  }

 private:
  Vec2 toContentUnits(Vec2 screenPx) const;
  Vec2 contentUnitsPerCanvasUnit() const;
  // How far the content must move to be back in bounds if it were moved by delta first.
  Vec2 offsetFor(Vec2 delta) const;
  void moveContent(Vec2 position);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 velocity_{};
  Vec2 previousPosition_{};
};

}  // namespace engine
