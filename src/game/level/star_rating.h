#pragma once
// Stars earned by a finishing time (seconds of game time). The same thresholds pick the coin
// payout when the claim panel opens and the stars awarded by the completion steps; a run under
// ten seconds is taken for a shortcut and earns nothing.
#include <array>

namespace game {

struct StarThreshold {
  float from;  // finishing times from here on ...
  int stars;   // ... earn this many, up to the next threshold
};

inline constexpr std::array<StarThreshold, 4> kStarThresholds{{{0, 0}, {10, 3}, {50, 2}, {90, 1}}};

inline int starRating(float seconds) {
  int stars = 0;
  for (const StarThreshold& t : kStarThresholds)
    if (seconds >= t.from) stars = t.stars;
  return stars;
}

}  // namespace game
