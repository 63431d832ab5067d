/*
 * Walks a canvas tree depth first and appends flat paint commands to the caller's list.
 * paintCanvas starts the walk with the canvas scale, and from there visit and visitChildren call
 * each other. An object folds its alpha, tint and scale into its own copy of PaintState, paints
 * its graphics and hands the state down, so changes reach its subtree but not its siblings.
 */
#include "engine/ui/ui_painter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct PaintState {
  RectMapping toScreen;  // canvas units to screen pixels, pressed buttons' shrink included
  Color tint = Color::white();
  float alpha = 1;
  bool clipped = false;
  // In screen pixels, and meaningful only while clipped is true.
  Rect clip;
};

void visit(const SceneObject& object, const RectSpace& space, PaintState state, std::vector<PaintCommand>& out);

void visitChildren(const SceneObject& object, const RectSpace& space, const PaintState& state,
                   std::vector<PaintCommand>& out) {
  for (const SceneObject* child : object.transform().children()) {
    if (!child->activeSelf() || child->isDestroyed()) continue;
    // A child without a RectTransform takes over its parent's space unchanged.
    const auto* rt = child->getComponent<RectTransform>();
    visit(*child, rt != nullptr ? rt->layoutIn(space) : space, state, out);
  }
}

void visit(const SceneObject& object, const RectSpace& space, PaintState state, std::vector<PaintCommand>& out) {
  if (const auto* group = object.getComponent<CanvasGroup>(); group != nullptr && group->enabled())
    state.alpha *= group->alpha();
  // A disabled animator stops where it is, its alpha included.
  if (const auto* animator = object.getComponent<Animator>()) state.alpha *= animator->alpha();
  // Returning before any PushClip is written keeps pushes and pops paired.
  if (state.alpha <= 0) return;

  Rect screen = state.toScreen.apply(space.canvasRect());
  if (const auto* button = object.getComponent<Button>(); button != nullptr && button->isActiveAndEnabled()) {
    state.tint = state.tint * button->currentTint();
    const float k = button->currentScale();
    if (k != 1) {
      // Shrinks about the button's centre in screen pixels: with k = 0.9, a span of 150 to 250
      // becomes 155 to 245. Keeping the mapping in state makes the label shrink along with it.
      state.toScreen = RectMapping::scaleAbout(screen.center(), {k, k}).after(state.toScreen);
      screen = state.toScreen.apply(space.canvasRect());
    }
  }

  // Only the object's own graphics are skipped here; its children are still visited, since they
  // may reach outside its rectangle.
  if (!state.clipped || screen.overlaps(state.clip)) {
    const PaintContext context{screen, state.toScreen.scale.y * space.toCanvas.scale.y, state.tint, state.alpha,
                               object.name()};
    for (const Graphic* g : object.getComponents<Graphic>())
      if (g->enabled()) g->paint(context, out);
  }

  const auto* rt = object.getComponent<RectTransform>();
  if (rt == nullptr || !rt->clipsChildren()) {
    visitChildren(object, space, state, out);
    return;
  }
  // Nested clips narrow each other: 0 to 100 met by 60 to 160 leaves 60 to 100. This comes after
  // the object's own graphics, which only outer clips cut.
  state.clip = state.clipped ? intersection(state.clip, screen) : screen;
  state.clipped = true;
  PaintCommand push;
  push.kind = PaintKind::PushClip;
  push.source = object.name();
  push.rect = state.clip;
  out.push_back(push);
  visitChildren(object, space, state, out);
  PaintCommand pop;
  pop.kind = PaintKind::PopClip;
  pop.source = object.name();
  pop.rect = state.clip;
  out.push_back(std::move(pop));
}

}  // namespace

void paintCanvas(const Canvas& canvas, std::vector<PaintCommand>& out) {
  const SceneObject& root = canvas.gameObject();
  if (!canvas.isActiveAndEnabled()) return;
  PaintState state;
  const float s = canvas.scaleFactor();
  state.toScreen.scale = {s, s};
  visit(root, canvas.rootSpace(), state, out);
}

}  // namespace engine
