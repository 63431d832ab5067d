/*
 * Searches the canvas tree in the reverse of paint order, so the first hit is the topmost one.
 * Each visit asks the children, last to first, before testing the object itself.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

SceneObject* visit(SceneObject& object, const RectSpace& space, float scale, Vec2 point) {
  if (const auto* group = object.getComponent<CanvasGroup>();
      group != nullptr && group->enabled() && !group->blocksRaycasts())
    return nullptr;
  const Rect canvasRect = space.canvasRect();
  // Only the canvas scale is applied, not a pressed button's shrink, so its touch area stays the
  // same while held.
  const Rect screen{canvasRect.x * scale, canvasRect.y * scale, canvasRect.width * scale, canvasRect.height * scale};
  const bool inside = screen.contains(point);
  const auto* rt = object.getComponent<RectTransform>();
  // Without clipping, children are searched even when the point misses the parent, because they
  // may stick out of it.
  if (inside || rt == nullptr || !rt->clipsChildren()) {
    const auto children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      SceneObject& child = **it;
      if (!child.activeSelf() || child.isDestroyed()) continue;
      const auto* childRt = child.getComponent<RectTransform>();
      if (SceneObject* hit = visit(child, childRt != nullptr ? childRt->layoutIn(space) : space, scale, point))
        return hit;
    }
  }
  if (!inside) return nullptr;
  // One enabled raycast target is enough, and the object is returned rather than the graphic.
  for (const Graphic* g : object.getComponents<Graphic>())
    if (g->enabled() && g->raycastTarget()) return &object;
  return nullptr;
}

}  // namespace

SceneObject* raycastCanvas(const Canvas& canvas, Vec2 screenPx) {
  if (!canvas.isActiveAndEnabled()) return nullptr;
  return visit(canvas.gameObject(), canvas.rootSpace(), canvas.scaleFactor(), screenPx);
}

}  // namespace engine
