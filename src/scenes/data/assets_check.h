#pragma once
// Reads every data file of an assets folder as the game will, so that a broken file stops the
// game as it starts, named with its field and problem, instead of leaving a scene half built
// later. Files are named relative to the folder ("levels/racing_01.json").
#include <filesystem>
#include <string>
#include <vector>

namespace scenes::data {

// One line per problem, "FILE: FIELD: PROBLEM"; empty when every file loads. A folder that does
// not exist is one problem.
std::vector<std::string> checkAssets(const std::filesystem::path& folder);

}  // namespace scenes::data
