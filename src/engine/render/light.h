#pragma once
// The sun: a directional light shining along its object's forward axis.
#include "engine/core/component.h"
#include "engine/render/rgba.h"

namespace engine {

class Light : public Component {
 public:
  Rgba color = Rgba::white();
  float intensity = 1;
};

}  // namespace engine
