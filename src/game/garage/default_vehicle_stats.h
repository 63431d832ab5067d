#pragma once
// The stats every vehicle 0..9 starts with on a fresh profile: the value it is driven with, the
// price of the first upgrade step, the range text shown in the garage and the property bar fill,
// for each of the four stats. Upgrades (the Upgrader) move them on from here. The numbers are car
// data; this is how the first-run write lays them out as profile keys.
#include <array>
#include <cstdint>
#include <string>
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
  std::string text;       // shown as is: not derived from value
  float fillBar;          // fraction of a full property bar
};

inline constexpr std::int32_t kFirstRunStepCount = 0;  // no upgrade step bought yet

// Stat s of vehicle v (0..9), from the car data (car_stat_tables.h).
const StatDefault& defaultVehicleStat(profile::Stat s, int v);

// The 200 first-run keys with their values, in the order the game writes them: for speed, nitro,
// acceleration and steering in turn the ten driving values, ten texts, ten step counters and ten
// prices; then the ten fill values of each stat in the same stat order.
std::vector<profile::PrefDefault> defaultVehicleStatsBlock();

}  // namespace game
