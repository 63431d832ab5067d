#pragma once
// The ghost of the level's best run: the chosen car's see-through model ("GhostCar", hidden until
// the ghost plays) and the "GhostReplay" object that records the run and replays the best one.
#include <filesystem>
#include <vector>

#include "scenes/track/level_data.h"

namespace engine {
class World;
}

namespace scenes {

// levelFiles: the family's level files by index; their content hashes tell a ghost's level version.
void addGhostReplay(engine::World& world, LevelFamily family, const std::vector<std::filesystem::path>& levelFiles);

}  // namespace scenes
