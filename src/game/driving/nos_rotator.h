#pragma once
// Spins a nitro bottle pickup about its own up axis, 70 degrees a second of game time.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

class NosRotator : public engine::Component {
 protected:
  void Update() override { transform().rotate({0, 70 * world().time().deltaTime, 0}); }
};

}  // namespace game
