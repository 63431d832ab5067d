/*
 * Holds two constant tables, one row per level, and looks rows up by index, so each row's level
 * field must equal its position.
 */
#include "engine/render/quality_preset.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// level, renderScale, msaa, drawDistance, shadowMapSize, shadowTaps, shadowDistance, anisotropy
constexpr std::array<QualityPreset, kQualityLevels> kPresets{{
    {0, 0.50f, 0, 150, 0, 1, 0, 1},
    {1, 0.60f, 0, 220, 0, 1, 0, 1},
    {2, 0.75f, 0, 320, 0, 1, 0, 2},
    {3, 0.85f, 2, 450, 1024, 1, 60, 4},
    {4, 1.00f, 4, 650, 2048, 4, 90, 8},
    {5, 1.00f, 4, 900, 2048, 9, 120, 16},
}};

// Differs from kPresets only at levels 3 and 4, where multisampling and shadows are off; level 5
// is the same in both.
constexpr std::array<QualityPreset, kQualityLevels> kSoftwarePresets{{
    {0, 0.50f, 0, 150, 0, 1, 0, 1},
    {1, 0.60f, 0, 220, 0, 1, 0, 1},
    {2, 0.75f, 0, 320, 0, 1, 0, 2},
    {3, 0.85f, 0, 450, 0, 1, 0, 4},
    {4, 1.00f, 0, 650, 0, 1, 0, 8},
    {5, 1.00f, 4, 900, 2048, 9, 120, 16},
}};

}  // namespace

// The span points into constant static tables, so it and references taken from it stay valid for
// the whole run.
std::span<const QualityPreset> qualityPresets(bool softwareRasteriser) {
  return softwareRasteriser ? kSoftwarePresets : kPresets;
}

const QualityPreset& qualityPreset(int level, bool softwareRasteriser) {
  // Clamping keeps the index inside the table: -2 gives level 0 and 9 gives level 5.
  return qualityPresets(softwareRasteriser)[static_cast<std::size_t>(std::clamp(level, 0, kQualityLevels - 1))];
}

}  // namespace engine
