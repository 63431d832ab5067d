/*
 * Copies the colour and strength of the light on this object to the emission of the mesh renderers
 * under it, every frame.
 */
#include "scenes/free_mode/lamp_glow.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {

void LampGlow::LateUpdate() {
  const auto* light = gameObject().getComponent<engine::Light>();
  if (light == nullptr) return;
  // The factor stops at 2, so an intensity of 5 glows no brighter than 2.
  const float k = std::clamp(light->intensity, 0.0f, 2.0f);
  const engine::Rgba glow{light->color.r * k, light->color.g * k, light->color.b * k, 1};
  for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) r->material.emission = glow;
}

}  // namespace scenes
