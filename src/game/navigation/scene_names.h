#pragma once
// The game's scenes by name: the scene list registers them under these names (build numbers are
// their positions there) and every scene load or scene check reads them from here.
#include <string_view>

namespace game::nav {

inline constexpr std::string_view kSplashScene = "Splash";                     // build number 0
inline constexpr std::string_view kMainScene = "Main";                         // 1
inline constexpr std::string_view kModeSelectionScene = "ModeSelection";       // 2
inline constexpr std::string_view kRacingSelection = "LevelSelction";          // 3
inline constexpr std::string_view kFreeModeScene = "FreeMode";                 // 4
inline constexpr std::string_view kStuntSelection = "LevelSelctionImpossibe";  // 5
inline constexpr std::string_view kRacingLevels = "LevelsScene";               // 6
inline constexpr std::string_view kStuntLevels = "ImpossibleStunts";           // 7
inline constexpr std::string_view kVehicalSelectionScene = "VehicalSelection";  // 8

// Scenes some screens load by build number rather than by name.
inline constexpr int kSplashBuildIndex = 0;         // the simple car selection's back
inline constexpr int kModeSelectionBuildIndex = 2;  // the simple car selection's next
inline constexpr int kFreeModeBuildIndex = 4;       // the mode selection's free drive

}  // namespace game::nav
