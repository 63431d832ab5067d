/*
 * Flips the saved ghost setting and redraws the caption from the profile, so no copy of the
 * setting is kept here.
 */
#include "game/navigation/ghost_setting_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/text.h"
#include "game/profile/ghost_setting.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game::nav {

void GhostSettingToggle::Start() { showCaption(); }

void GhostSettingToggle::toggle() {
  engine::PrefStore& prefs = platform::prefs(*this);
  // Flips the same reading the caption uses, so the click reverses what is displayed.
  prefs.setInt(profile::kGhostShown, profile::ghostShown(prefs) ? 0 : 1);
  showCaption();
}

void GhostSettingToggle::showCaption() {
  engine::SceneObject* caption = transform().find("Text");
  // Without the child or its text, the click still saves.
  engine::Text* text = caption != nullptr ? caption->getComponent<engine::Text>() : nullptr;
  if (text != nullptr) text->setText(profile::ghostShown(platform::prefs(*this)) ? "GHOST: ON" : "GHOST: OFF");
}

}  // namespace game::nav
