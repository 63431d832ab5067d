#pragma once
// Builds a level's track under its root the first time the root is shown, so a level scene
// pays only for the level that is played; the fourteen others stay empty roots.
#include <filesystem>

#include "engine/core/component.h"

namespace scenes {

class LevelContent : public engine::Component {
 public:
  std::filesystem::path file;
  bool built() const { return built_; }

 protected:
  void Awake() override;

 private:
  bool built_ = false;
};

}  // namespace scenes
