#pragma once
// What the parts of the track builder share while they fill one level root. Everything is built
// in the root's space; the root stays at the origin, so that space is also the world's.
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "scenes/track/level_data.h"
#include "scenes/track/setting_style.h"
#include "scenes/track/track_layout.h"
#include "scenes/track/track_path.h"
#include "scenes/track/track_textures.h"

namespace scenes {

struct BuildContext {
  engine::World& world;
  engine::SceneObject& root;
  const LevelData& level;
  const TrackLayout& layout;
  const TrackPath& path;
  const SettingStyle& style;
  const TrackTextures* textures;  // null without a renderer: colliders only, nothing to draw

  bool stunt() const { return level.family == LevelFamily::Stunt; }
};

}  // namespace scenes
