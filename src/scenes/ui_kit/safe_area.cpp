/*
 * Creates a rectangle that fills its parent and gives it an AdSafeArea component configured with
 * the ad slots, fit size and top reserve.
 */
#include "scenes/ui_kit/safe_area.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace scenes::kit {

engine::SceneObject& safeArea(engine::SceneObject& parent, AdSlots slots, std::string name) {
  // The fourth argument selects the longer overload, so this does not call itself; it passes a
  // zero fit size and no top reserve.
  return safeArea(parent, std::move(slots), std::move(name), {});
}

engine::SceneObject& safeArea(engine::SceneObject& parent, AdSlots slots, std::string name, engine::Vec2 fit,
                              float reserveTop) {
  engine::SceneObject& area = engine::ui::makeRect(parent, std::move(name), engine::ui::Layout::fill()).gameObject();
  auto& safe = area.addComponent<game::AdSafeArea>();
  safe.slots = std::move(slots);
  safe.fitSize = fit;
  safe.reserveTop = reserveTop;
  return area;
}

}  // namespace scenes::kit
