#pragma once
// The road itself: one object per piece part, drawn as surface, slab and barriers (each with its
// own material) and colliding with the same triangles. The slab is thick enough that a fast car
// never ends up underneath.
#include "scenes/track/build_context.h"

namespace scenes {

void buildRoads(const BuildContext& ctx);

// Slab thickness below the driving surface, by family.
float roadThickness(const LevelData& level);

}  // namespace scenes
