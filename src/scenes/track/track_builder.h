#pragma once
// Fills a level root with a level: road meshes with their colliders, the centreline (a
// TrackPath on the root), the volumes and markers the game reacts to (see trigger_objects.h),
// hurdles, hazards, scenery and the intro camera path (an IntroCameraPath on the root).
//
// The level root is made by the level scene builder, usually hidden, at the origin; bodies are
// made when it is first shown. Without a renderer only what collides is built.
//
//   scenes::LevelResult r = scenes::loadLevel(assets / "levels" / scenes::levelFileName(family, i));
//   if (r.ok()) scenes::buildTrack(world, levelRoot, r.level);
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "scenes/data/level_data.h"
#include "scenes/track/track_path.h"

namespace scenes {

TrackPath& buildTrack(engine::World& world, engine::SceneObject& levelRoot, const LevelData& level);

}  // namespace scenes
