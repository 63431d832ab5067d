#pragma once
// The best result the player finished each level with: the fastest time and, separately, the most
// stars (a slow run never lowers the stars, a three-star run never slows the time). Kept under
// the bestTime / bestStars keys; a saved value that is no result (not a positive finite time,
// stars outside 1..3) reads as no result, so a broken profile shows an unfinished level.
#include <optional>

#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace game::profile {

struct BestResult {
  float seconds = 0;
  int stars = 0;
};

// What the player finished the level with at best, or nothing before its first counted finish.
std::optional<BestResult> bestResult(const engine::PrefStore& prefs, LevelFamily family, int level);

// Keeps a finish: a faster time replaces the saved one, the stars keep their maximum. A finish
// that earned no stars (a shortcut) is not a result and changes nothing. True when the finish
// counted and its time is the level's best (new, or equal to the saved one).
bool recordFinish(engine::PrefStore& prefs, LevelFamily family, int level, float seconds, int stars);

}  // namespace game::profile
