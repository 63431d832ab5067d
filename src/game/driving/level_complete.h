#pragma once
// On the level-complete panel: while the panel is shown the driving buttons are hidden and released and
// the nitro is off; when it closes they come back.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelComplete : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> gas;
  engine::Handle<engine::SceneObject> brake;
  engine::Handle<engine::SceneObject> left;
  engine::Handle<engine::SceneObject> right;
  engine::Handle<engine::SceneObject> nos;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
