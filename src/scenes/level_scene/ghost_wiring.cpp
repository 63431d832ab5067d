/*
 * Sets up the pieces of a ghost run while the scene is built: a recorder that knows the level
 * family and a hash per level file, and an inactive car it reaches through a handle. The hashes
 * keep the order of the file list, so one index serves both.
 */
#include "scenes/level_scene/ghost_wiring.h"

#include <string>

#include "engine/core/content_hash.h"
#include "engine/core/regular_file.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "game/level/ghost_replay.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_template.h"

namespace scenes {

void addGhostReplay(engine::World& world, LevelFamily family, const std::vector<std::filesystem::path>& levelFiles) {
  engine::World::BuildScope scope(world);
  auto& replay = world.createObject("GhostReplay").addComponent<game::GhostReplay>();
  replay.family = family == LevelFamily::Racing ? game::profile::LevelFamily::Racing : game::profile::LevelFamily::Stunt;
  for (const auto& file : levelFiles) {
    std::string problem;
    const auto bytes = engine::readRegularFile(file, 4u * 1024u * 1024u, problem);
    // An unreadable level fails where the level is built; its ghost then matches no saved one.
    replay.levelHashes.push_back(bytes ? engine::contentHash(*bytes) : 0);
  }
  const engine::PrefStore* prefs = world.service<engine::PrefStore>();
  int vehicle = prefs != nullptr ? prefs->getInt(game::profile::kVehical) : 0;
  // Car 0 stands in when there is no store or the saved index is outside the catalogue: with five
  // cars, -1 and 5 both become 0.
  if (vehicle < 0 || vehicle >= static_cast<int>(carCatalogue().vehicles.size())) vehicle = 0;
  engine::SceneObject& ghost = carGhostTemplate(vehicle)(world);
  ghost.setName("GhostCar");
  ghost.setActive(false);
  replay.ghostCar = ghost.handle();
}

}  // namespace scenes
