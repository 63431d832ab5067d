#pragma once
// Quality levels 0 (fastest) to 5 (finest). Each step costs more and never looks worse than the
// one below it: every field is non-decreasing with the level.
//
// A software rasteriser has its own table: multisampling and the sun's shadow map cost it most
// of a frame (a GPU does both almost for free), so there only the finest level keeps them and
// the levels below hold their frame rate with the rest of their look.
#include <span>

namespace engine {

struct QualityPreset {
  int level = 0;
  float renderScale = 1;     // 3D pass resolution relative to the window, upscaled on screen
  int msaaSamples = 0;       // 0 = off
  float drawDistance = 300;  // far plane cap in metres; fog is pulled in to end before it
  int shadowMapSize = 0;     // 0 = no sun shadows
  int shadowFilterTaps = 1;  // soft edges from more depth comparisons
  float shadowDistance = 0;  // shadows reach this far from the camera
  int anisotropy = 1;        // texture sharpness at grazing angles (1 = plain mipmapping)
};

inline constexpr int kQualityLevels = 6;

std::span<const QualityPreset> qualityPresets(bool softwareRasteriser = false);
// The preset for a level; out-of-range levels are clamped to 0..5.
const QualityPreset& qualityPreset(int level, bool softwareRasteriser = false);

}  // namespace engine
