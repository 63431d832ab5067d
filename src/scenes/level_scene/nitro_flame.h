#pragma once
// The nitro particle effect ("NosPartical"): two flickering exhaust flames that sit at the rear
// of the player car while shown. The booster shows and hides the object.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

class NitroFlame : public engine::Component {
 public:
  float rearOffset = 2.3f;  // metres behind the car's centre
  float height = -0.15f;
  float spread = 0.45f;     // half the distance between the two pipes

 protected:
  void LateUpdate() override;

 private:
  engine::Handle<engine::SceneObject> car_;
};

// The "NosPartical" object with its two flames (meshes only when there is a renderer), hidden.
engine::SceneObject& makeNitroFlame(engine::World& world);

}  // namespace scenes
