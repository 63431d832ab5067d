#pragma once
// Spins a prop about its own axes by direction x speed degrees every frame. The turn is per
// frame, not per second, so it follows the frame rate (as the props were tuned).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Rotator : public engine::Component {
 public:
  engine::Vec3 direction{};
  float speed = 0;

 protected:
  void Update() override;
};

}  // namespace game
