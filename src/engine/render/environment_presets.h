#pragma once
// Ready-made lighting moods: a sky with its matching sun, ambient light and fog.
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/frame_desc.h"

namespace engine {

enum class SkyStyle { Day, Sunset, Night, Overcast };

struct Environment {
  SkyDesc sky{};
  SunDesc sun{};
  Rgba ambient{};
  FogDesc fog{};
};

const Environment& environment(SkyStyle style);
// "day", "sunset", "night", "overcast" (as scene data names them); nullopt for anything else.
std::optional<SkyStyle> skyStyleFromName(std::string_view name);
std::string_view skyStyleName(SkyStyle style);

// Copies the environment into the frame (sky, sun, ambient, fog), leaving camera and items alone.
void applyEnvironment(FrameDesc& frame, const Environment& env);

}  // namespace engine
