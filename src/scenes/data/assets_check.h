#pragma once
// Reads every data file of an assets folder as the game will, so that a broken file stops the
// game as it starts, named with its field and problem, instead of leaving a scene half built
// later. Files are named relative to the folder ("levels/racing_01.json"). The levels it read
// are kept, so the run does not read and lay them out again.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scenes/data/level_library.h"

namespace scenes::data {

struct CheckedAssets {
  // One line per problem, "FILE: FIELD: PROBLEM"; empty when every file loads. A folder that
  // does not exist is one problem.
  std::vector<std::string> problems;
  std::shared_ptr<LevelLibrary> levels = std::make_shared<LevelLibrary>();  // every level that loaded
};

CheckedAssets checkAssets(const std::filesystem::path& folder);

}  // namespace scenes::data
