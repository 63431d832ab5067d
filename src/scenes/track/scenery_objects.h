#pragma once
// What makes a level look like a place: the ground (grass, sand or concrete, an island in a sea
// for the coast and the sky levels), pillars under raised road, and the setting's scenery along
// the roadside, kept clear of every part of the road and merged into a few meshes per stretch.
#include "scenes/track/build_context.h"

namespace scenes {

void buildScenery(const BuildContext& ctx);

}  // namespace scenes
