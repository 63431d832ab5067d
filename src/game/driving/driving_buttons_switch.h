#pragma once
// While its panel is shown the driving buttons are hidden and released and the nitro is off;
// when the panel closes they come back. The complete and fail panels each carry one.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class DrivingButtonsSwitch : public engine::Component {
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
