#pragma once
// Where the best run of each level is kept: one ghost file per family and level in the save folder
// beside the profile, or only in memory when the world has no save folder (an in-memory profile).
// A world service, so memory-only ghosts live as long as the process.
//
// A file that is missing, cut short, broken or from another version of the level reads as no
// ghost, with one log line; it is never fatal.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/level/ghost_file.h"
#include "game/profile/profile_keys.h"

namespace engine {
class World;
}

namespace game {

class GhostStore {
 public:
  // Files in folder; an empty folder keeps ghosts in memory only.
  explicit GhostStore(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // The world's store, made on first use from its save folder.
  static GhostStore& of(engine::World& world);

  std::optional<GhostRun> load(profile::LevelFamily family, int level, std::uint64_t levelHash);
  // Keeps run as the level's ghost when there is none yet or run finished faster. True when kept.
  bool offer(profile::LevelFamily family, int level, std::uint64_t levelHash, GhostRun run);

  // "ghost_racing_01.bin": the file of a level (index 0..14).
  static std::string fileName(profile::LevelFamily family, int level);

 private:
  std::filesystem::path folder_;
  std::map<std::pair<int, int>, std::string> memory_;  // encoded files when there is no folder
};

}  // namespace game
