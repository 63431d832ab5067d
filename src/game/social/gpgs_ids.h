#pragma once
// The identifiers the games service issued for this game, one named constant each. Their values
// are configuration (filled by the social settings loader); the game reports only through
// GPGManager's AchievementIDs and LeaderboardID, which a scene builder fills from these.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GPGSIds {
  std::string achievement_complete_level_15_of_racing_family;
  std::string achievement_complete_tutorial;
  std::string achievement_buy_car_03;
  std::string achievement_collect_50_stars;
  std::string achievement_buy_car_04;
  std::string achievement_pick_1_gift_box_in_free_drive_mode;
  std::string achievement_do_score_of_3000;
  std::string achievement_complete_level_15_of_stunt_family;
  std::string leaderboard_best_score;
  std::string achievement_collect_10_stars;
  std::string achievement_complete_level_05_of_racing_family;
  std::string achievement_do_score_of_1000;
  std::string achievement_buy_car_02;
  std::string achievement_buy_car_05;
  std::string achievement_do_score_of_5000;
  std::string achievement_collect_20_stars;
  std::string achievement_complete_level_05_of_stunt_family;
  std::string achievement_collect_75_stars;
  std::string achievement_do_score_of_100;
};

struct GPGSIdName {
  std::string_view name;
  std::string GPGSIds::*field;
};

// Slots 0..22 of AchievementIDs; the first 18 have callers, the last five none.
inline constexpr std::size_t kAchievementSlots = 23;
inline constexpr std::size_t kAchievementsInUse = 18;

// The achievement constants in slot order (UnlockAchievment01 reports slot 0 ...).
const std::array<GPGSIdName, kAchievementsInUse>& achievementSlots();
// The leaderboard constant.
const GPGSIdName& leaderboardSlot();
// AchievementIDs as the manager holds them: 23 entries, the unused ones empty.
std::vector<std::string> achievementIDsInSlotOrder(const GPGSIds& ids);

}  // namespace game
