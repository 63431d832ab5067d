#pragma once
// What makes a level look like a place: the ground (grass, sand or concrete, an island in a sea
// for the coast; none under a sky track, whose sky paints a cloud sea below it), pillars under
// raised road, and the setting's scenery along the roadside, kept clear of every part of the road
// and merged into a few meshes per stretch.
#include "scenes/track/build_context.h"
#include "scenes/track/decor_kit.h"

namespace scenes {

// Where the scenery goes, before any mesh object is made of it.
struct SceneryPlan {
  float groundHeight = 0;  // of the ground plane: at 0 unless some road dips lower
  DecorCollector decor;
};

// Height of the ground plane: 0, or below the lowest edge of the road where a banked turn dips.
float groundHeight(const TrackPath& path);
SceneryPlan planScenery(const BuildContext& ctx);

void buildScenery(const BuildContext& ctx);

}  // namespace scenes
