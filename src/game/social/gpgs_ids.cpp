/*
 * Maps the named identifiers to the numbered slots that GPGManager reports by. Each table row
 * pairs a name with a pointer to a GPGSIds member, so the table holds no id values and can be
 * applied to any filled GPGSIds. The order of the rows decides the slot, not the order of the
 * struct's members.
 */
#include "game/social/gpgs_ids.h"

namespace game {

// Row i must match what the callers of unlock(i) mean: row 8 is level 05 of the racing family,
// reported by UnlockAchievment09. Moving a row would make existing callers report a different
// achievement.
const std::array<GPGSIdName, kAchievementsInUse>& achievementSlots() {
  static const std::array<GPGSIdName, kAchievementsInUse> slots{{
      {"achievement_complete_tutorial", &GPGSIds::achievement_complete_tutorial},
      {"achievement_do_score_of_100", &GPGSIds::achievement_do_score_of_100},
      {"achievement_pick_1_gift_box_in_free_drive_mode", &GPGSIds::achievement_pick_1_gift_box_in_free_drive_mode},
      {"achievement_collect_10_stars", &GPGSIds::achievement_collect_10_stars},
      {"achievement_buy_car_02", &GPGSIds::achievement_buy_car_02},
      {"achievement_collect_20_stars", &GPGSIds::achievement_collect_20_stars},
      {"achievement_buy_car_03", &GPGSIds::achievement_buy_car_03},
      {"achievement_do_score_of_1000", &GPGSIds::achievement_do_score_of_1000},
      {"achievement_complete_level_05_of_racing_family", &GPGSIds::achievement_complete_level_05_of_racing_family},
      {"achievement_complete_level_05_of_stunt_family", &GPGSIds::achievement_complete_level_05_of_stunt_family},
      {"achievement_buy_car_04", &GPGSIds::achievement_buy_car_04},
      {"achievement_collect_50_stars", &GPGSIds::achievement_collect_50_stars},
      {"achievement_buy_car_05", &GPGSIds::achievement_buy_car_05},
      {"achievement_do_score_of_3000", &GPGSIds::achievement_do_score_of_3000},
      {"achievement_collect_75_stars", &GPGSIds::achievement_collect_75_stars},
      {"achievement_do_score_of_5000", &GPGSIds::achievement_do_score_of_5000},
      {"achievement_complete_level_15_of_racing_family", &GPGSIds::achievement_complete_level_15_of_racing_family},
      {"achievement_complete_level_15_of_stunt_family", &GPGSIds::achievement_complete_level_15_of_stunt_family},
  }};
  return slots;
}

const GPGSIdName& leaderboardSlot() {
  static const GPGSIdName slot{"leaderboard_best_score", &GPGSIds::leaderboard_best_score};
  return slot;
}

std::vector<std::string> achievementIDsInSlotOrder(const GPGSIds& ids) {
  // Sized to all 23 slots at once; the loop fills 0..17, and 18..22 stay empty strings, which
  // GPGManager::unlock refuses to report.
  std::vector<std::string> out(kAchievementSlots);
  for (std::size_t i = 0; i < kAchievementsInUse; ++i) out[i] = ids.*(achievementSlots()[i].field);
  return out;
}

}  // namespace game
