#pragma once
// Which achievements a level completion earns, as achievement numbers (NN of the games-service
// manager's UnlockAchievmentNN), and how they are reported. Each milestone is tested on its
// own, so a total that passes several milestones reports each of them.
#include <span>
#include <vector>

#include "game/profile/profile_keys.h"

namespace game {

class GPGManager;

// Score totals of at least 100, 1000, 3000 and 5000: 02, 08, 14, 16.
std::vector<int> scoreAchievements(int totalScore);
// Star totals 10..19: 04; at least 20: 06; at least 50: 12; at least 75: 15.
std::vector<int> starAchievements(int totalStars);
// Only the played family's own: racing level index 4 -> 09 and 14 -> 17; stunt 4 -> 10, 14 -> 18.
std::vector<int> levelAchievements(profile::LevelFamily family, int levelIndex);

// Reports each number through the manager; a number without an unlock operation is logged.
void unlockAchievements(GPGManager& manager, std::span<const int> numbers);

}  // namespace game
