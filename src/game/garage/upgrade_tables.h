#pragma once
// The upgrade economy: for every stat and vehicle, the driving value each of the four steps
// stores, the amount each step adds to the next price, and the range text it stores. Values are
// absolute (a step stores its value whatever was there), and some are lower than the first-run
// values. The numbers are car data (car_stat_tables.h); the step fills are the same for all.
#include <array>
#include <string>

#include "game/profile/profile_keys.h"

namespace game::garage {

inline constexpr int kUpgradeSteps = 4;

struct UpgradeRow {
  std::array<float, kUpgradeSteps> value;  // stored as int except for steering
  std::array<int, kUpgradeSteps> priceIncrease;
  std::array<std::string, kUpgradeSteps> rangeText;
};

// The row of stat s for vehicle v (0..9).
const UpgradeRow& upgradeRow(profile::Stat s, int v);

// Fill value of the property bar after step n (1..4), the same for every stat and vehicle.
inline constexpr std::array<float, kUpgradeSteps> kStepFill{0.65f, 0.75f, 0.85f, 1.0f};

}  // namespace game::garage
