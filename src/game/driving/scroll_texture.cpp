/*
 * Keeps a handle to the mesh renderer found in Awake and sets the texture offset from total game
 * time, not by adding steps, so frame rate causes no drift.
 */
#include "game/driving/scroll_texture.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void ScrollTexture::Awake() {
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>())
    m_mesh = renderer->handle<engine::MeshRenderer>();
}

void ScrollTexture::Update() {
  engine::MeshRenderer* renderer = m_mesh.get();
  if (renderer == nullptr) return;
  const auto t = static_cast<float>(world().time().time);
  renderer->material.textureOffset = {t * m_XValue, t * m_YValue};
}

}  // namespace game
