#pragma once
// Reads every data file of an assets folder as the game will, so that a broken file stops the
// game as it starts, named with its field and problem, instead of leaving a scene half built
// later. Files are named relative to the folder ("levels/racing_01.json"). The levels, the
// social configuration and the free-drive surfaces it read are kept (kept_files.h), so the run
// does not read them again.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scenes/data/kept_files.h"
#include "scenes/data/level_library.h"

namespace scenes::data {

struct CheckedAssets {
  // One line per problem, "FILE: FIELD: PROBLEM"; empty when every file loads. A folder that
  // does not exist is one problem.
  std::vector<std::string> problems;
  std::shared_ptr<LevelLibrary> levels = std::make_shared<LevelLibrary>();  // every level that loaded
  std::shared_ptr<SocialConfig> social;                  // null when it did not load
  std::shared_ptr<FreeDriveSurfaces> freeDriveSurfaces;  // null when they did not load
};

CheckedAssets checkAssets(const std::filesystem::path& folder);

}  // namespace scenes::data
