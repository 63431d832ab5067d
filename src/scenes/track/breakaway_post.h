#pragma once
// A thin post that a car knocks over instead of stopping dead on: its volume senses the player's
// car, which loses a share of its speed, and the post tips over away from the car and lies there.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace scenes {

class BreakawayPost : public engine::Component {
 public:
  float height = 2;           // metres; the object stands at its middle
  float speedKept = 0.5f;     // share of the car's speed left after the hit
  float fallSeconds = 0.4f;   // how long the post takes to tip over

  bool broken() const { return broken_; }

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;
  void Update() override;

 private:
  bool broken_ = false;
  float fallen_ = 0;          // 0..1 of the fall
  engine::Vec3 fallAxis_{};     // world axis the post tips about
  engine::Quat standing_{};     // its rotation before the hit
  engine::Vec3 foot_{};         // the point it pivots on
  engine::Vec3 centreAbove_{};  // its centre relative to the foot when standing
};

}  // namespace scenes
