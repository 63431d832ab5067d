#pragma once
// The measured figures the garage shows beside the range texts: on the performance card the car's
// top speed and 0-100 km/h time as its steps stand, and on the upgrade panel's speed and accel
// rows the figure now and after the next step, so a player sees what a step buys before paying.
#include <string>

#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"

namespace game::garage {

// "TOP SPEED 240 km/h   0-100 3.89 s"; empty for a car without figures.
std::string carFiguresText(const engine::PrefStore& prefs, int v);
// "240 > 250 km/h", "3.89 > 3.85 s" (0-100 km/h); only the figure after the last step; empty for a
// stat without figures (nitro, steering).
std::string stepFigureText(const engine::PrefStore& prefs, profile::Stat s, int v);

}  // namespace game::garage
