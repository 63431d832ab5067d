#pragma once
// The scene-wide look: the sky material and, with it, ambient light and fog. A World service;
// the game sets the skybox, scene builders set the rest.
#include <memory>
#include <string>

#include "engine/render/environment_presets.h"

namespace engine {

// A sky "material": a named environment (gradient sky, sun, ambient, fog).
struct SkyMaterial {
  std::string name;
  Environment environment;
};
using SkyMaterialRef = std::shared_ptr<const SkyMaterial>;

SkyMaterialRef makeSkyMaterial(std::string name, SkyStyle style);

struct RenderSettings {
  SkyMaterialRef skybox;  // null: the day environment
};

}  // namespace engine
