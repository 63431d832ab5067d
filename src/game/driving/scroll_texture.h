#pragma once
// Slides the texture of its object's mesh with game time (water, conveyor and arrow strips):
// the offset is game time x (m_XValue, m_YValue), so it stands still while the game is paused.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ScrollTexture : public engine::Component {
 public:
  float m_XValue = 0;
  float m_YValue = 0;
  engine::Handle<engine::MeshRenderer> m_mesh;  // the mesh renderer on its own object

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
