/*
 * Works out how a level looks in two layers: a constant table holds one complete style per
 * setting, and the choices a level makes for itself are then laid over a copy of its row. Since
 * settingStyle hands out a reference into the shared table and levelStyle edits its own copy, one
 * level's colours never reach another. The ground's driving traits are picked separately, by
 * ground kind, from the surfaces passed in.
 */
#include "scenes/track/setting_style.h"

#include <array>

namespace scenes {
namespace {

using engine::Rgba;
using engine::SkyStyle;

// The values are positional, so they must stay in the order of SettingStyle's fields, and a new
// row needs the array size raised with it. Rows are found by their setting, so their order matters
// only for the first, which is also the fallback.
const std::array<SettingStyle, 7> kStyles{{
    {LevelSetting::City, SkyStyle::Day, GroundKind::Grass, Rgba::hex(0x9fbf7a), false, DecorTheme::City,
     Rgba::hex(0xb8b8b0), Rgba::white(),
     {Rgba::hex(0xc9c2b4), Rgba::hex(0x8fa3b8), Rgba::hex(0xb57f5a), Rgba::hex(0x6e7f8f)}, Rgba::hex(0x4f8a3a),
     {RoadPattern::Asphalt, Rgba::hex(0x4a4b50), Rgba::hex(0xf2f2ee)}, std::nullopt, TimeOfDay::Day},
    {LevelSetting::Desert, SkyStyle::Day, GroundKind::Sand, Rgba::hex(0xe3c48f), false, DecorTheme::Desert,
     Rgba::hex(0xd9b98a), Rgba::hex(0xfff0c8),
     {Rgba::hex(0xc0793f), Rgba::hex(0xa9643a), Rgba::hex(0xd9a066), Rgba::hex(0x9b5a35)}, Rgba::hex(0x6f8f3a),
     {RoadPattern::Asphalt, Rgba::hex(0x9a7e60), Rgba::hex(0xfaf2dc)}, std::nullopt, TimeOfDay::Day},
    {LevelSetting::Coast, SkyStyle::Day, GroundKind::Sand, Rgba::hex(0xf0dcaa), true, DecorTheme::Coast,
     Rgba::hex(0xe8e2d0), Rgba::white(),
     {Rgba::hex(0xf2f2ee), Rgba::hex(0x5fa8d3), Rgba::hex(0xf2b35e), Rgba::hex(0xe86a5a)}, Rgba::hex(0x3f9a4a),
     {RoadPattern::Asphalt, Rgba::hex(0x62666c), Rgba::hex(0xf4f4f0)}, std::nullopt, TimeOfDay::Day},
    {LevelSetting::Night, SkyStyle::Night, GroundKind::Concrete, Rgba::hex(0x5a6068), false, DecorTheme::NightCity,
     Rgba::hex(0x8a8a90), Rgba::hex(0xd0d0ff),
     {Rgba::hex(0x3a3f4a), Rgba::hex(0x2f3440), Rgba::hex(0x4a4450), Rgba::hex(0x353c48)}, Rgba::hex(0x2f5a30),
     {RoadPattern::Asphalt, Rgba::hex(0x36363e), Rgba::hex(0xe8e8f2)}, std::nullopt, TimeOfDay::Night},
    {LevelSetting::Sky, SkyStyle::Day, GroundKind::Grass, Rgba::hex(0x8fbf6a), true, DecorTheme::Sky,
     Rgba::hex(0xd0d4dc), Rgba::white(),
     {Rgba::hex(0x9a8a7a), Rgba::hex(0x7a6a5a), Rgba::hex(0xb0a090), Rgba::hex(0x8a7a6a)}, Rgba::hex(0x4f8f3a),
     {RoadPattern::Panels, Rgba::hex(0xa8b4c6), Rgba::hex(0xffffff)}, std::nullopt, TimeOfDay::Day},
    {LevelSetting::SkySunset, SkyStyle::Sunset, GroundKind::Grass, Rgba::hex(0xb0a070), true, DecorTheme::Sky,
     Rgba::hex(0xd8c8b8), Rgba::hex(0xffe0c0),
     {Rgba::hex(0xa07a5a), Rgba::hex(0x8a6a50), Rgba::hex(0xc09070), Rgba::hex(0x7a5a48)}, Rgba::hex(0x6f7f3a),
     {RoadPattern::Panels, Rgba::hex(0xb8988a), Rgba::hex(0xfff0d8)}, std::nullopt, TimeOfDay::Sunset},
    {LevelSetting::SkyNight, SkyStyle::Night, GroundKind::Grass, Rgba::hex(0x4a6a4a), true, DecorTheme::Sky,
     Rgba::hex(0x9aa0b0), Rgba::hex(0xc0c8ff),
     {Rgba::hex(0x6a6a7a), Rgba::hex(0x5a5a6a), Rgba::hex(0x7a7a8a), Rgba::hex(0x4a4a5a)}, Rgba::hex(0x2f4f30),
     {RoadPattern::Panels, Rgba::hex(0x3c4660), Rgba::hex(0xd0e0ff)}, std::nullopt, TimeOfDay::Night},
}};

}  // namespace

const SettingStyle& settingStyle(LevelSetting setting) {
  // A linear search is enough for seven rows. A setting without a row gets the first one, so the
  // caller always receives a usable style.
  for (const SettingStyle& s : kStyles)
    if (s.setting == setting) return s;
  return kStyles.front();
}

SettingStyle levelStyle(const LevelData& level) {
  SettingStyle s = settingStyle(level.setting);
  const LevelLook& look = level.look;
  // Each choice is optional, and one left out keeps the setting's value. The sky, the ground kind,
  // the sea and the road pattern can't be changed from here.
  if (look.timeOfDay) s.timeOfDay = *look.timeOfDay;
  if (look.scenery) s.decor = *look.scenery;
  s.groundTint = look.ground.value_or(s.groundTint);
  s.road.surface = look.road.value_or(s.road.surface);
  s.road.lines = look.roadLines.value_or(s.road.lines);
  s.bodyTint = look.roadSides.value_or(s.bodyTint);
  s.barrierTint = look.barriers.value_or(s.barrierTint);
  s.foliage = look.foliage.value_or(s.foliage);
  // Colours past the fourth are ignored. With two colours A and B, this loop fills slots 0 and 1,
  // and the next gives slot 2 colour 2 % 2 = 0 (A) and slot 3 colour B. With none, the next loop's
  // i > 0 test stops it before the modulo by zero, and the setting's colours stay.
  for (size_t i = 0; i < look.buildings.size() && i < 4; ++i) s.buildingColors[i] = look.buildings[i];
  // Fewer than four colours repeat, so each one the level names is used.
  for (size_t i = look.buildings.size(); i > 0 && i < 4; ++i) s.buildingColors[i] = look.buildings[i % look.buildings.size()];
  if (look.edgeLights) s.edgeLights = look.edgeLights;
  return s;
}

const SurfaceTraits& groundSurface(const SurfaceTable& surfaces, GroundKind ground) {
  // Grass leaves the switch for the final return, which also catches a value outside the enum.
  switch (ground) {
    case GroundKind::Sand: return surfaces.sand;
    case GroundKind::Concrete: return surfaces.concrete;
    case GroundKind::Grass: break;
  }
  return surfaces.grass;
}

}  // namespace scenes
