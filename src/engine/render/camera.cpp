/*
 * Picks the drawing camera in one pass; on equal depth the one found later wins.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::current(const World& world) {
  Camera* best = nullptr;
  for (Camera* c : world.findComponents<Camera>())
    if (c->enabled() && (best == nullptr || c->depth >= best->depth)) best = c;
  return best;
}

}  // namespace engine
