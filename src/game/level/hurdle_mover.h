#pragma once
// A spinning obstacle: turns by `speed` degrees about its own vertical axis every frame (per
// frame, not per second, as the scene data is tuned).
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

class HurdleMover : public engine::Component {
 public:
  float speed = 0;

 protected:
  void Update() override { transform().rotate({0, speed, 0}); }
};

}  // namespace game
