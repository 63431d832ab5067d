#pragma once
// The levels of a run, each read and laid out once: the start-up check of the assets folder fills
// it, and the level scenes build from it instead of reading and laying out their files again.
#include <filesystem>
#include <map>
#include <memory>

#include "scenes/track/track_layout.h"

namespace scenes::data {

class LevelLibrary {
 public:
  void add(const std::filesystem::path& file, LaidOutLevel level);
  // The level read from file, or nullptr when it was not read (a scene then reads the file).
  std::shared_ptr<const LaidOutLevel> find(const std::filesystem::path& file) const;
  size_t size() const { return levels_.size(); }

 private:
  std::map<std::filesystem::path, std::shared_ptr<const LaidOutLevel>> levels_;  // by normalised path
};

}  // namespace scenes::data
