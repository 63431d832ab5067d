#pragma once
// Where the level selection's strip stands for each level index, so returning to the selection
// shows the level just played.
#include <array>
#include <optional>

#include "game/profile/profile_keys.h"

namespace game {

inline constexpr std::array<float, profile::kLevelCount> kLevelStripPositions{
    -24.82343f, -385.7905f, -795.1722f, -1216.835f, -1633.936f, -2035.13f,  -2370.823f, -2800.674f,
    -3174.037f, -3542.562f, -4021.539f, -4447.295f, -4871.283f, -4871.283f, -4871.283f};

inline std::optional<float> levelStripPosition(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(kLevelStripPositions.size())) return std::nullopt;
  return kLevelStripPositions[static_cast<size_t>(levelIndex)];
}

}  // namespace game
