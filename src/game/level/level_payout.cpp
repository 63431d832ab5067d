#include "game/level/level_payout.h"

#include <array>

#include "game/profile/profile_keys.h"

namespace game {
namespace {

struct PayoutRow {
  int base;  // 0: the fixed payout of the first level
  float factor;
  int counterStep;
};

constexpr int kFirstLevelCoins = 1000;

// The last level's base is 7000, not the 15000 the pattern suggests: the table is tuned so.
constexpr std::array<PayoutRow, profile::kLevelCount> kPayouts{{
    {0, 1.0f, 10},
    {2000, 1.6f, 10},
    {3000, 1.4f, 18},
    {4000, 1.1f, 20},
    {5000, 1.0f, 25},
    {6000, 0.9f, 30},
    {7000, 0.8f, 35},
    {8000, 0.8f, 40},
    {9000, 0.8f, 45},
    {10000, 0.8f, 50},
    {11000, 0.75f, 50},
    {12000, 0.7f, 50},
    {13000, 0.68f, 50},
    {14000, 0.67f, 50},
    {7000, 0.66f, 50},
}};

bool inRange(int levelIndex) { return levelIndex >= 0 && levelIndex < static_cast<int>(kPayouts.size()); }

}  // namespace

std::optional<LevelPayout> levelPayout(int levelIndex, int rating) {
  if (!inRange(levelIndex)) return std::nullopt;
  const PayoutRow& row = kPayouts[static_cast<size_t>(levelIndex)];
  if (row.base == 0) return LevelPayout{kFirstLevelCoins, row.counterStep};
  // Single precision on purpose: 750 x 0.9f must come out as 675, as the table was made.
  const float product = static_cast<float>(rating * row.base / 8) * row.factor;
  return LevelPayout{static_cast<int>(product), row.counterStep};
}

std::optional<int> levelScore(int levelIndex, int stars) {
  if (!inRange(levelIndex)) return std::nullopt;
  return stars * 100 * (levelIndex + 1) / 5;
}

}  // namespace game
