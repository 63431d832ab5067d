#pragma once
// The skies a level may start under. The level controller picks one of them at random; every
// candidate is made from the level's own time of day and sky colours, so whichever it picks
// fits the level (a night level only ever gets night skies).
#include <vector>

#include "engine/render/render_settings.h"
#include "scenes/track/level_data.h"

namespace scenes {

// Two or more skies of the level's time of day, then the garage's studio light, which the
// controller never picks (it skips the last of the list).
std::vector<engine::SkyMaterialRef> levelSkies(const LevelData& level);

// The skies of every daylight time (day, morning, sunset) for a map without lit roads, such as
// free drive, then the studio light.
std::vector<engine::SkyMaterialRef> daylightSkies(const LevelData& map);

}  // namespace scenes
