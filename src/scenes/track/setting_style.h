#pragma once
// What each level setting looks like: its sky, its ground, the colours of its road and barriers
// and which kind of scenery lines the road. One table, so a new setting is one new row.
#include <optional>

#include "engine/render/environment_presets.h"
#include "engine/render/rgba.h"
#include "scenes/track/level_data.h"
#include "scenes/track/road_paint.h"

namespace scenes {

enum class GroundKind { Grass, Sand, Concrete };
using DecorTheme = SceneryKind;

struct SettingStyle {
  LevelSetting setting;
  engine::SkyStyle sky;
  GroundKind ground;
  engine::Rgba groundTint;
  bool sea;  // the ground is an island in a sea
  DecorTheme decor;
  engine::Rgba bodyTint;        // road slab sides
  engine::Rgba barrierTint;     // multiplies the barrier stripes
  engine::Rgba buildingColors[4];
  engine::Rgba foliage;
  RoadPaint road;  // the road's surface, its lines and their pattern
  std::optional<engine::Rgba> edgeLights;
  TimeOfDay timeOfDay;
};

const SettingStyle& settingStyle(LevelSetting setting);
// The setting's look with the level's own "look" laid over it.
SettingStyle levelStyle(const LevelData& level);

// The entry of the level's surfaces that its ground wears.
const SurfaceTraits& groundSurface(const SurfaceTable& surfaces, GroundKind ground);

}  // namespace scenes
