#pragma once
// The car's chase camera: follows a target from behind and above, looking ahead of it, with a
// follow distance the nitro boost pulls back. Switched off, it leaves the camera where it is.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace platform {

class ChaseCamera : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;  // the car; found by tag "Player" when empty
  float distance = 7.5f;
  float height = 2.6f;
  float lookAhead = 6;
  float stiffness = 6;  // how quickly it catches up, per second
  bool follow = true;   // the on/off switch

  void snap();  // jumps straight to its place behind the target

 protected:
  void LateUpdate() override;

 private:
  engine::SceneObject* findTarget();
};

}  // namespace platform
