/*
 * Stores the start-up check's results as services on the World and returns them on request; each
 * getter asks the World first and loads the file only when no such service is set.
 */
#include "scenes/data/kept_files.h"

#include "engine/core/world.h"
#include "scenes/data/assets_check.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/level_loader.h"

namespace scenes::data {

void keepCheckedFiles(engine::World& world, const CheckedAssets& checked) {
  world.setService(checked.levels);
  // Left unset when empty, so socialConfig below falls back to its file.
  if (checked.social) world.setService(checked.social);
  if (checked.freeDriveSurfaces) world.setService(checked.freeDriveSurfaces);
}

Result<SocialConfig> socialConfig(const engine::World& world, const std::filesystem::path& file) {
  if (const SocialConfig* kept = world.service<SocialConfig>()) return *kept;
  return loadSocialConfig(file);
}

Result<SurfaceTable> freeDriveSurfaces(const engine::World& world) {
  if (const FreeDriveSurfaces* kept = world.service<FreeDriveSurfaces>()) return kept->table;
  return loadMapSurfaces(assetsFolder() / "levels" / kFreeDriveFile);
}

}  // namespace scenes::data
