#pragma once
// Switches the camera on its own object on exactly while isCamera is true. The game never sets
// the flag, so the back camera stays off unless a scene animation or a script sets it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class BackCameraView : public engine::Component {
 public:
  bool isCamera = false;
  static engine::Handle<BackCameraView> instance;

 protected:
  void Start() override;  // registers itself and starts with the camera off
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
