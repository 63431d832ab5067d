#pragma once
// The game's rules for mending a profile with one bad value in it: the bad value becomes the
// key's first-run value (or is removed where the game has none), and settings out of their range
// (a NaN "Music", a "Quality" of 7) count as bad values too.
#include "engine/prefs/pref_rules.h"

namespace game::profile {

engine::PrefRules savedValueRules();

}  // namespace game::profile
