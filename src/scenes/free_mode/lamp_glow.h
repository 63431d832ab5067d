#pragma once
// Makes a lamp's light visible: the glow of the meshes under it follows the light's colour and
// intensity each frame (the renderer draws one sun, not point lights).
#include "engine/core/component.h"

namespace scenes {

class LampGlow : public engine::Component {
 protected:
  void LateUpdate() override;
};

}  // namespace scenes
