#pragma once
// A camera on a scene object; the shown, enabled camera with the highest depth draws the frame.
#include "engine/core/component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  int depth = 0;

  // The camera that draws now, or null.
  static Camera* current(const World& world);
};

}  // namespace engine
