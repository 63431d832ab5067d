#pragma once
// The scenes the navigation screens load, by the names (and the one build number) the scene list
// gives them.
#include <string_view>

namespace game::nav {

inline constexpr std::string_view kMainScene = "Main";
inline constexpr std::string_view kRacingSelection = "LevelSelction";
inline constexpr std::string_view kStuntSelection = "LevelSelctionImpossibe";
inline constexpr std::string_view kRacingLevels = "LevelsScene";
inline constexpr std::string_view kStuntLevels = "ImpossibleStunts";
inline constexpr int kFreeModeBuildIndex = 4;  // the mode selection loads free drive by number

}  // namespace game::nav
