#pragma once
// What a completed level pays, by level index 0..14: the coins for a star rating with the step
// the coin counter rolls up by, and the level's score for the stars awarded. An index outside
// 0..14 pays nothing and changes nothing (empty result).
#include <optional>

namespace game {

struct LevelPayout {
  int coins = 0;
  int counterStep = 0;
};

// Level 0 pays a fixed 1000 coins whatever the rating; the others pay
// (rating x base / 8, rounded down) x factor in single precision, truncated.
std::optional<LevelPayout> levelPayout(int levelIndex, int rating);

// 20 x stars x level number (stars x 100 x (index + 1) / 5 in integers).
std::optional<int> levelScore(int levelIndex, int stars);

}  // namespace game
