/*
 * Turns colours into hex text and back, and on start paints the mesh beside it by way of the text
 * saved under the browsed car's key.
 */
#include "game/garage/hex_color_getter.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/main_menu_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

std::string hexColorGetter::ColorToHex(Color32 color) const { return colorToHex(color, displayAlpha); }

bool hexColorGetter::HexToColor(std::string_view hex, Color32& color) { return hexToColor(hex, color); }

void hexColorGetter::Start() {
  auto* body = gameObject().getComponent<engine::MeshRenderer>();
  if (body == nullptr) return;
  const MainMenuController* menu = MainMenuController::instance.get();
  const std::string key = profile::carColor(menu != nullptr ? menu->count : 0);
  engine::PrefStore& prefs = platform::prefs(*this);
  // An existing value is kept, so the authored colour is saved only while the key is missing. Text
  // that does not parse leaves the body as it is.
  if (!prefs.hasKey(key)) prefs.setString(key, ColorToHex(toColor32(body->material.color)));
  if (const auto paint = parseHtmlColor(prefs.getString(key))) body->material.color = toRgba(*paint);
}

}  // namespace game
