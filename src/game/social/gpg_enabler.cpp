/*
 * Uses the saved sign-in flag to choose between signing in at once and offering the button; both
 * ways end in signIn(), which needs a GPGManager in the world.
 */
#include "game/social/gpg_enabler.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpg_manager.h"
#include "platform/services/services.h"

namespace game {

void GPGEnabler::Start() {
  // Read before signIn(), so the button's visibility follows the earlier sign-in and not this
  // attempt's outcome.
  const bool signedInBefore = platform::prefs(*this).getInt(profile::kGPGLoggedIn) == 1;
  if (signedInBefore) signIn();
  if (engine::Button* button = signin_btn.get()) button->gameObject().setActive(!signedInBefore);
}

void GPGEnabler::signinbtn_click() { signIn(); }

void GPGEnabler::signIn() {
  if (GPGManager* manager = GPGManager::Instance(world())) {
    manager->GPGSignIn();
  } else {
    engine::log::error("GPGEnabler: no GPGManager to sign in with");
  }
}

}  // namespace game
