#pragma once
// Whether levels show the ghost of the best run ("GhostShown": 0 hides it; missing or any other
// value shows it).
#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace game::profile {

inline bool ghostShown(const engine::PrefStore& prefs) {
  return !prefs.hasKey(kGhostShown) || prefs.getInt(kGhostShown) != 0;
}

}  // namespace game::profile
