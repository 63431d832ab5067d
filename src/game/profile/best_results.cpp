/*
 * Reads and merges a level's saved best time and stars. recordFinish gets the old values through
 * bestResult, so a broken or half-present save counts as none and the next valid finish overwrites
 * both keys.
 */
#include "game/profile/best_results.h"

#include <algorithm>
#include <cmath>

namespace game::profile {
namespace {

constexpr int kMaxStars = 3;

bool validTime(float seconds) { return std::isfinite(seconds) && seconds > 0; }
bool validStars(int stars) { return stars >= 1 && stars <= kMaxStars; }
bool validLevel(int level) { return level >= 0 && level < kLevelCount; }

}  // namespace

std::optional<BestResult> bestResult(const engine::PrefStore& prefs, LevelFamily family, int level) {
  if (!validLevel(level)) return std::nullopt;
  const std::string timeKey = bestTime(family, level);
  const std::string starsKey = bestStars(family, level);
  if (!prefs.hasKey(timeKey) || !prefs.hasKey(starsKey)) return std::nullopt;
  const BestResult best{prefs.getFloat(timeKey), prefs.getInt(starsKey)};
  if (!validTime(best.seconds) || !validStars(best.stars)) return std::nullopt;
  return best;
}

bool recordFinish(engine::PrefStore& prefs, LevelFamily family, int level, float seconds, int stars) {
  if (!validLevel(level) || !validTime(seconds) || !validStars(stars)) return false;
  BestResult best{seconds, stars};
  // The two are merged separately: with 40.0 s and 3 stars saved, a finish of 38.5 s and 1 star
  // stores 38.5 and 3.
  if (const auto saved = bestResult(prefs, family, level)) {
    best.seconds = std::min(best.seconds, saved->seconds);
    best.stars = std::max(best.stars, saved->stars);
  }
  prefs.setFloat(bestTime(family, level), best.seconds);
  prefs.setInt(bestStars(family, level), best.stars);
  // best.seconds is already the minimum here, so a run of 42.0 against a saved 40.0 gives false.
  return seconds <= best.seconds;
}

}  // namespace game::profile
