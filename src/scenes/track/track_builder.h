#pragma once
// Fills a level root with a level: road meshes with their colliders, the centreline (a
// TrackPath on the root), the volumes and markers the game reacts to (see trigger_objects.h),
// hurdles, hazards, scenery and the intro camera path (an IntroCameraPath on the root).
//
// The level root is made by the level scene builder, usually hidden, at the origin; bodies are
// made when it is first shown. Without a renderer only what collides is built.
//
//   auto r = scenes::data::loadLevel(assets / "levels" / scenes::data::levelFileName(family, i));
//   if (r) scenes::buildTrack(world, levelRoot, r.value());
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "scenes/track/level_data.h"
#include "scenes/track/track_layout.h"
#include "scenes/track/track_path.h"

namespace scenes {

// Builds from the level's layout as it was laid out once, when the level was loaded.
TrackPath& buildTrack(engine::World& world, engine::SceneObject& levelRoot, const LaidOutLevel& level);

}  // namespace scenes
