#pragma once
// The data files the start-up check reads once and the scenes use again, beside the levels
// (level_library.h): the social configuration and the free-drive map's surfaces. The app keeps
// what the check read on the World; a scene built without the check (a test that builds one
// scene) reads the file itself.
#include <filesystem>
#include <memory>

#include "scenes/data/load_result.h"
#include "scenes/data/social_config_loader.h"
#include "scenes/track/surface_table.h"

namespace engine {
class World;
}

namespace scenes::data {

struct CheckedAssets;

struct FreeDriveSurfaces {
  SurfaceTable table;
};

// Puts the levels, the social configuration and the free-drive surfaces the check read on the
// World, for the run.
void keepCheckedFiles(engine::World& world, const CheckedAssets& checked);

// The kept social configuration, or the file read now.
Result<SocialConfig> socialConfig(const engine::World& world, const std::filesystem::path& file);
// The kept surfaces of the free-drive map, or its file read now.
Result<SurfaceTable> freeDriveSurfaces(const engine::World& world);

}  // namespace scenes::data
