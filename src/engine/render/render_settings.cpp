/*
 * Pairs a name with a style's environment in a shared, read-only sky material.
 */
#include "engine/render/render_settings.h"

namespace engine {

SkyMaterialRef makeSkyMaterial(std::string name, SkyStyle style) {
  return std::make_shared<const SkyMaterial>(SkyMaterial{std::move(name), environment(style)});
}

}  // namespace engine
