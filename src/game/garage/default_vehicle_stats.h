#pragma once
// The stats every vehicle 0..9 starts with on a fresh profile: the value it is driven with, the
// price of the first upgrade step, the range text shown in the garage and the property bar fill,
// for each of the four stats. Upgrades (the Upgrader) move them on from here.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace game {

// Steering is an angle saved as a float; the other driving values are saved as ints.
using DrivingValue = std::variant<std::int32_t, float>;

struct StatDefault {
  DrivingValue value;     // "speed", "Nitro", "accel", "steering" + v
  std::int32_t coins;     // price of the first upgrade step
  std::string_view text;  // shown as is: not derived from value
  float fillBar;          // fraction of a full property bar
};

struct DefaultVehicleStats {
  std::array<StatDefault, profile::kStats.size()> stats;  // indexed by profile::Stat
};

inline constexpr std::int32_t kFirstRunStepCount = 0;  // no upgrade step bought yet

// Vehicles 0..9, indexed by vehicle.
const std::array<DefaultVehicleStats, profile::kVehicleCount>& defaultVehicleStats();

// The 200 first-run keys with their values, in the order the game writes them: for speed, nitro,
// acceleration and steering in turn the ten driving values, ten texts, ten step counters and ten
// prices; then the ten fill values of each stat in the same stat order.
std::vector<profile::PrefDefault> defaultVehicleStatsBlock();

}  // namespace game
