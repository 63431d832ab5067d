/*
 * Turns the chosen car's stored hex text into a material colour on the mesh renderer beside this
 * component, each time it is enabled.
 */
#include "game/garage/car_color_changer.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/hex_color_text.h"
#include "game/model/game_model.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

void CarColorChanger::OnEnable() {
  auto* body = gameObject().getComponent<engine::MeshRenderer>();
  if (body == nullptr) return;
  const engine::PrefStore& prefs = platform::prefs(*this);
  // The key follows the garage's chosen car, not this object, so the body takes that car's paint
  // whichever model it is.
  const std::string key = profile::carColor(model::of(*this).garage().chosen());
  if (!prefs.hasKey(key)) return;
  if (const auto paint = parseHtmlColor(prefs.getString(key))) body->material.color = toRgba(*paint);
}

}  // namespace game
