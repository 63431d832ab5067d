#pragma once
// Pulses a light by a curve: each cycle lasts GraphScaleX seconds of game time and starts again
// whenever the object is shown; intensity = LightCurve(elapsed / GraphScaleX) / GraphScaleY.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/driving/animation_curve.h"

namespace engine {
class Light;
}

namespace game {

class LightBehaviorAuto : public engine::Component {
 public:
  AnimationCurve LightCurve;
  float GraphScaleX = 1;
  float GraphScaleY = 1;
  float startTime = 0;
  engine::Handle<engine::Light> lightSource;  // the light on its own object

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  float now() const;
};

}  // namespace game
