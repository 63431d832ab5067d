#pragma once
// How the first-run write lays out the stats every vehicle 0..9 starts with (the car
// catalogue's first-run values, game/model/car_catalogue.h) as profile keys. Upgrades move them
// on from there.
#include <cstdint>
#include <vector>

#include "game/profile/first_run.h"

namespace game {

inline constexpr std::int32_t kFirstRunStepCount = 0;  // no upgrade step bought yet

// The 200 first-run keys with their values, in the order the game writes them: for speed, nitro,
// acceleration and steering in turn the ten driving values, ten texts, ten step counters and ten
// prices; then the ten fill values of each stat in the same stat order.
std::vector<profile::PrefDefault> defaultVehicleStatsBlock();

}  // namespace game
