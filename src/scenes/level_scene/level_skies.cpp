#include "scenes/level_scene/level_skies.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "scenes/track/setting_style.h"

namespace scenes {
namespace {

using engine::Environment;
using engine::Rgba;
using engine::SkyStyle;
using engine::Vec3;

Rgba blend(Rgba a, Rgba b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }
Rgba scaled(Rgba c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One candidate: a preset, varied by how far the sun stands and how bright the sky is.
struct SkyVariant {
  const char* name;
  SkyStyle base;
  Vec3 toGround;     // the sun's light direction
  float sunScale;    // of the preset's sun
  float zenithScale; // darker or brighter overhead
  float ambientScale;
};

struct TimeSkies {
  TimeOfDay time;
  std::array<SkyVariant, 2> variants;
};

constexpr std::array<TimeSkies, 4> kSkies{{
    {TimeOfDay::Day, {{{"Day", SkyStyle::Day, {0.65f, -0.6f, 0.3f}, 1.0f, 1.0f, 1.0f},
                       {"Clear Day", SkyStyle::Day, {-0.4f, -0.75f, 0.5f}, 1.1f, 0.85f, 1.05f}}}},
    {TimeOfDay::Morning, {{{"Morning", SkyStyle::Day, {0.2f, -0.35f, 0.9f}, 0.95f, 1.05f, 0.95f},
                           {"Early Morning", SkyStyle::Day, {-0.3f, -0.3f, 0.9f}, 0.85f, 1.1f, 0.9f}}}},
    {TimeOfDay::Sunset, {{{"Sunset", SkyStyle::Sunset, {-0.2f, -0.22f, 0.95f}, 1.0f, 1.0f, 1.0f},
                          {"Late Sunset", SkyStyle::Sunset, {0.3f, -0.15f, 0.95f}, 0.85f, 0.8f, 0.9f}}}},
    {TimeOfDay::Night, {{{"Night", SkyStyle::Night, {0.4f, -0.6f, -0.5f}, 1.0f, 1.0f, 1.3f},
                         {"Moonlit Night", SkyStyle::Night, {-0.5f, -0.7f, 0.3f}, 1.2f, 1.3f, 1.5f}}}},
}};

// Fog is a depth cue: it starts well past the road ahead and never closes in on it; above the
// clouds it is thinner still.
void setFog(Environment& env, bool high) {
  env.fog.color = env.sky.horizon;
  env.fog.start = high ? 260.0f : 140.0f;
  env.fog.end = high ? 1600.0f : 900.0f;
}

Environment variantEnvironment(const SkyVariant& v, const LevelData& level, TimeOfDay time) {
  Environment env = engine::environment(v.base);
  if (time == TimeOfDay::Morning) {
    env.sky.horizon = Rgba::hex(0xf4d9b0);
    env.sun.color = Rgba::hex(0xffe2b8);
  }
  env.sky.zenith = level.look.skyZenith.value_or(env.sky.zenith);
  env.sky.horizon = level.look.skyHorizon.value_or(env.sky.horizon);
  env.sky.zenith = scaled(env.sky.zenith, v.zenithScale);
  // High above the clouds the sky below the horizon is the cloud sea in the shade of the sky
  // overhead (as the scenery paints it), never a grey band.
  env.sky.ground = level.family == LevelFamily::Stunt ? blend(env.sky.horizon, env.sky.zenith, 0.45f)
                                                      : blend(env.sky.horizon, env.sky.ground, 0.6f);
  env.sun.direction = engine::normalize(v.toGround);
  env.sun.intensity *= v.sunScale;
  env.ambient = scaled(env.ambient, v.ambientScale);
  setFog(env, level.family == LevelFamily::Stunt);
  return env;
}

std::vector<engine::SkyMaterialRef> skiesOf(const LevelData& level, std::initializer_list<TimeOfDay> times) {
  std::vector<engine::SkyMaterialRef> out;
  for (const TimeSkies& t : kSkies) {
    if (std::find(times.begin(), times.end(), t.time) == times.end()) continue;
    for (const SkyVariant& v : t.variants)
      out.push_back(std::make_shared<const engine::SkyMaterial>(
          engine::SkyMaterial{v.name, variantEnvironment(v, level, t.time)}));
  }
  out.push_back(engine::makeSkyMaterial("Studio", SkyStyle::Day));
  return out;
}

}  // namespace

std::vector<engine::SkyMaterialRef> levelSkies(const LevelData& level) {
  return skiesOf(level, {levelStyle(level).timeOfDay});
}

std::vector<engine::SkyMaterialRef> daylightSkies(const LevelData& map) {
  return skiesOf(map, {TimeOfDay::Day, TimeOfDay::Morning, TimeOfDay::Sunset});
}

}  // namespace scenes
