#pragma once
// Turns a showroom stand about its own vertical axis by `speed` degrees every frame (per frame,
// not per second).
#include "engine/core/component.h"

namespace game {

class GarageRotator : public engine::Component {
 public:
  float speed = 0;

 protected:
  void Update() override;
};

}  // namespace game
