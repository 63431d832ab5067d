#pragma once
// The road itself: one object per piece part, drawn as surface, slab and barriers (each with its
// own material). The surface and slab collide with their own triangles, which wear the level's
// surface for the part (asphalt, wood, concrete); the slab is thick enough that a fast car never
// ends up underneath. The barriers do not collide as drawn: each barriered part has a tall,
// thick, invisible wall in their place, so a car neither climbs the low rail nor passes through
// it at any speed, and scraping it drags (the level's barrier surface).
//
// What collides is gathered into a few static bodies, "RoadBody<n>" and "BarrierWall<n>", each
// holding the triangles of a run of consecutive parts with one surface, so loading grows linearly
// with the number of pieces.
#include "engine/physics/physics_types.h"
#include "scenes/track/build_context.h"

namespace scenes {

void buildRoads(const BuildContext& ctx);

// Height of the invisible barrier walls above the road surface, and their thickness outwards.
inline constexpr float kBarrierWallHeight = 10.0f;
inline constexpr float kBarrierWallThickness = 2.0f;

engine::SurfaceMaterial surfaceMaterial(const SurfaceTraits& traits);

// Slab thickness below the driving surface, by family.
float roadThickness(const LevelData& level);

}  // namespace scenes
