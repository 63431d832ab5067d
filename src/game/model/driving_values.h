#pragma once
// What a car's driving values are after its upgrade steps: the value each stat stores after k
// steps, the top speed while the nitro is held, and the correction of saved values that older
// upgrade tables lowered (a step must never make a car worse).
#include <optional>
#include <string_view>

#include "engine/prefs/pref_rules.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_value.h"
#include "game/profile/profile_keys.h"

namespace game::model {

// Stat s of car v (0..9) with k steps bought (0: the first-run value; 1..4: that step's value).
float stepValue(profile::Stat s, int v, int k);

// The figure the car catalogue measured for stat s of car v with k steps bought: the top speed
// (km/h) for speed, the 0-100 km/h time (s) for accel; 0 where none is kept.
float measuredFigure(profile::Stat s, int v, int k);

// A measured figure of car v as its saved steps stand, and after the next step (none once all
// four are bought); `now` is 0 where the stat keeps no figure.
struct StepFigure {
  float now = 0;
  std::optional<float> next;
};
StepFigure stepFigure(const engine::PrefStore& prefs, profile::Stat s, int v);

// The top speed while the nitro is held: the plain top speed plus what the nitro stat stores
// above the car's first-run top speed, so the nitro never slows a car whose speed was upgraded
// first, and every nitro step adds to it.
float nitroTopSpeed(int v, float plainTopSpeed, float nitroValue);

// A saved driving value ("speed", "Nitro", "accel", "steering" + v) below what its step count
// gives now becomes that value; anything else is kept (nullopt). For the profile's rules.
std::optional<engine::PrefCorrection> correctedDrivingValue(std::string_view key, const engine::PrefValue& value,
                                                            const engine::PrefLookup& stored);

}  // namespace game::model
