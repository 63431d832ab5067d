#pragma once
// Points the player to the placed gift: while one stands, shows which way to turn (left, right
// or ahead, relative to the car's heading) and how far it is; hidden otherwise.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace scenes {

class GiftFinder : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<engine::SceneObject> left, right, ahead;
  engine::Handle<engine::Text> distance;

  static constexpr float kAheadDegrees = 20;  // within this of the heading the gift counts as ahead

 protected:
  void LateUpdate() override;
};

}  // namespace scenes
