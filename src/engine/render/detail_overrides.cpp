/*
 * Lays the overrides that are set over a copy of the preset and clamps the numeric ones; a field
 * left empty keeps the preset's value.
 */
#include "engine/render/detail_overrides.h"

#include <algorithm>

namespace engine {

QualityPreset withOverrides(QualityPreset preset, const DetailOverrides& o) {
  if (o.renderScale) preset.renderScale = std::clamp(*o.renderScale, 0.25f, 1.0f);
  if (o.msaaSamples) preset.msaaSamples = std::clamp(*o.msaaSamples, 0, 8);
  if (o.drawDistance) preset.drawDistance = std::clamp(*o.drawDistance, 50.0f, 5000.0f);
  // Switching shadows on leaves a preset's own map alone; just a preset with map size 0 takes the
  // fallback values.
  if (o.shadows) {
    if (!*o.shadows) {
      preset.shadowMapSize = 0;
      preset.shadowDistance = 0;
    } else if (preset.shadowMapSize == 0) {
      // The lightest shadows the presets know.
      preset.shadowMapSize = 1024;
      preset.shadowFilterTaps = 1;
      preset.shadowDistance = 60;
    }
  }
  return preset;
}

}  // namespace engine
