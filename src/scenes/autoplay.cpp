/*
 * Keeps one process-wide flag and matches the running scene to it: switching on adds an
 * "Autopilot" object unless a component is already found, and switching off destroys the owner of
 * each one found.
 */
#include "scenes/autoplay.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "scenes/autopilot/autopilot.h"

namespace scenes {
namespace {
bool enabled = false;
}

bool autoplayEnabled() { return enabled; }
void enableAutoplay(bool on) { enabled = on; }

void addAutopilot(engine::World& world) {
  if (world.findComponent<Autopilot>(true) != nullptr) return;
  world.createObject("Autopilot").addComponent<Autopilot>();
}

void setAutoplay(engine::World& world, bool on) {
  enabled = on;
  if (on) {
    addAutopilot(world);
    return;
  }
  for (Autopilot* a : world.findComponents<Autopilot>(true)) world.destroy(a->gameObject());
}

}  // namespace scenes
