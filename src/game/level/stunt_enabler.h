#pragma once
// A re-arming latch reached through the "Enabler" volumes: once tripped it stays off for 5 s.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class StuntEnabler : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> stunt;
  bool isEnable = false;
  bool isDisable = false;
  static engine::Handle<StuntEnabler> instance;

  void Enabler();
  void Disabler() {}

 protected:
  void Start() override;

 private:
  void WaitMethod();
};

}  // namespace game
