#pragma once
// The player's own choice of single graphics details, laid over the quality preset: each field
// left empty follows the preset that Quality chooses, each one set replaces the preset's value.
#include <optional>

#include "engine/render/quality_preset.h"

namespace engine {

struct DetailOverrides {
  std::optional<float> renderScale;   // 0.5..1 of the window
  std::optional<bool> shadows;        // the sun's shadow map on or off
  std::optional<int> msaaSamples;     // anti-aliasing: 0, 2 or 4 samples
  std::optional<float> drawDistance;  // far plane cap in metres

  bool any() const { return renderScale || shadows || msaaSamples || drawDistance; }
  bool operator==(const DetailOverrides&) const = default;
};

// The preset with the overrides laid over it; values out of their range are kept within it.
QualityPreset withOverrides(QualityPreset preset, const DetailOverrides& overrides);

}  // namespace engine
