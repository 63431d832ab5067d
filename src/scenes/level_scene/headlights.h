#pragma once
// Headlights for night levels: two glowing lamps on the player car's nose and a pool of light on
// the road ahead of it, following the car. The level builder adds them only where it is dark.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

class Headlights : public engine::Component {
 public:
  float noseOffset = 2.05f;  // metres ahead of the car's centre
  float height = 0.05f;

 protected:
  void LateUpdate() override;

 private:
  engine::Handle<engine::SceneObject> car_;
};

// The "Headlights" object under parent (meshes only when there is a renderer).
engine::SceneObject& addHeadlights(engine::World& world, engine::SceneObject& parent);

}  // namespace scenes
