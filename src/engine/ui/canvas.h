#pragma once
// The root of a UI tree. Layout happens in canvas units on a reference resolution (1280x720 by
// default); the canvas scales to the screen by blending the width and height ratios
// (match 0 = width only, 1 = height only, 0.5 = halfway, in log space as phone UI kits do).
// Several canvases may exist (HUD, panels, overlay): they draw by ascending sortOrder, ties in
// creation order, and the topmost takes touches first.
//
// Screen pixels have their origin at the bottom-left corner, y up, like the canvas; a window
// layer whose events come top-down flips y before handing them over.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_space.h"

namespace engine {

class Canvas : public Component {
 public:
  static constexpr Vec2 kDefaultResolution{1280, 720};

  Vec2 referenceResolution() const { return referenceResolution_; }
  // Sizes must be positive; anything else is refused with an error line and changes nothing.
  void setReferenceResolution(Vec2 size);
  // Screen size in pixels; the window (or UiSystem) sets it every frame.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match) { match_ = clamp01(match); }
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // The player's menu size on top of the fit to the screen (1 = as designed); set by UiSystem.
  float uiScale() const { return uiScale_; }
  void setUiScale(float scale) { uiScale_ = scale > 0 ? scale : 1; }
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas' extent in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  Vec2 screenToCanvas(Vec2 pixels) const;
  Vec2 canvasToScreen(Vec2 units) const;
  Rect canvasToScreen(const Rect& units) const;
  // The space a root canvas gives its children: the whole canvas.
  RectSpace rootSpace() const { return {Rect{0, 0, size().x, size().y}, {}}; }
  // True when no ancestor carries a RectTransform: this canvas starts a tree of its own.
  bool isRoot() const;

 private:
  Vec2 referenceResolution_ = kDefaultResolution;
  Vec2 screenSize_ = kDefaultResolution;
  float match_ = 0.5f;
  float uiScale_ = 1;
  int sortOrder_ = 0;
};

}  // namespace engine
