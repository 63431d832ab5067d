/*
 * Keeps laid-out levels under lexically normalised paths, so two spellings such as a/./b and a/b
 * reach the same shared, read-only entry.
 */
#include "scenes/data/level_library.h"

#include <utility>

namespace scenes::data {

void LevelLibrary::add(const std::filesystem::path& file, LaidOutLevel level) {
  levels_[file.lexically_normal()] = std::make_shared<const LaidOutLevel>(std::move(level));
}

std::shared_ptr<const LaidOutLevel> LevelLibrary::find(const std::filesystem::path& file) const {
  const auto it = levels_.find(file.lexically_normal());
  return it == levels_.end() ? nullptr : it->second;
}

}  // namespace scenes::data
