#pragma once
// Draws a mesh at its object's transform with a material. The material is the object's own
// copy: paint and scrolling textures change it here.
#include "engine/core/component.h"
#include "engine/render/frame_desc.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshHandle mesh;
  Material material;
  bool castShadows = true;
};

}  // namespace engine
