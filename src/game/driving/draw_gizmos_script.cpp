/*
 * Adds a debug overlay section that reports this object's name and position, and drops it when the
 * component is destroyed.
 */
#include "game/driving/draw_gizmos_script.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui_draw/debug_overlay.h"

namespace game {

void DrawGizmosScript::Start() {
  // The callback holds a handle, not the component, so it returns no lines once the object is
  // gone.
  const engine::Handle<engine::SceneObject> marked = gameObject().handle();
  overlaySection_ = engine::DebugOverlay::install(world()).addSection("Gizmos", [marked] {
    std::vector<std::string> lines;
    if (engine::SceneObject* o = marked.get()) {
      const engine::Vec3 p = o->transform().position();
      lines.push_back(o->name() + ": yellow sphere r=1 at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                      std::to_string(p.z) + ")");
    }
    return lines;
  });
}

void DrawGizmosScript::OnDestroy() { overlaySection_.reset(); }

}  // namespace game
