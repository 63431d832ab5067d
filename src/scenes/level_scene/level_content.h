#pragma once
// Builds a level's track under its root the first time the root is shown, so a level scene
// pays only for the level that is played; the fourteen others stay empty roots.
#include <filesystem>
#include <memory>

#include "engine/core/component.h"
#include "scenes/track/track_layout.h"

namespace scenes {

class LevelContent : public engine::Component {
 public:
  std::filesystem::path file;
  // The level as the start-up check read and laid it out; without one the file is read when shown.
  std::shared_ptr<const LaidOutLevel> level;
  bool built() const { return built_; }

 protected:
  void Awake() override;

 private:
  bool built_ = false;
};

}  // namespace scenes
