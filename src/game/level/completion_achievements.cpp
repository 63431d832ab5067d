/*
 * Matches totals and finished levels against fixed tables to get achievement numbers, then maps
 * each number to an operation of GPGManager. The three lookups only build lists, which
 * unlockAchievements takes as its input. Nothing here remembers earlier reports, so the same total
 * gives the same numbers again on each call.
 */
#include "game/level/completion_achievements.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "game/social/gpg_manager.h"

namespace game {
namespace {

struct Milestone {
  int from;
  int upTo;  // inclusive
  int achievement;
};

// The largest int makes the upper test pass for every total.
constexpr int kNoLimit = std::numeric_limits<int>::max();

constexpr std::array<Milestone, 4> kScoreMilestones{{
    {100, kNoLimit, 2}, {1000, kNoLimit, 8}, {3000, kNoLimit, 14}, {5000, kNoLimit, 16}}};
// The first range closes where the second opens: 19 stars give 4 and 20 give 6. The others stay
// open, so 55 stars give both 6 and 12.
constexpr std::array<Milestone, 4> kStarMilestones{{
    {10, 19, 4}, {20, kNoLimit, 6}, {50, kNoLimit, 12}, {75, kNoLimit, 15}}};

struct LevelMilestone {
  profile::LevelFamily family;
  int levelIndex;
  int achievement;
};
constexpr std::array<LevelMilestone, 4> kLevelMilestones{{
    {profile::LevelFamily::Racing, 4, 9},
    {profile::LevelFamily::Stunt, 4, 10},
    {profile::LevelFamily::Racing, 14, 17},
    {profile::LevelFamily::Stunt, 14, 18},
}};

// Goes through all rows without stopping at a match, so a score of 3200 yields 2, 8 and 14 in
// table order; a total below the first row yields an empty list.
template <size_t N>
std::vector<int> reached(const std::array<Milestone, N>& milestones, int total) {
  std::vector<int> out;
  for (const Milestone& m : milestones)
    if (total >= m.from && total <= m.upTo) out.push_back(m.achievement);
  return out;
}

using Unlock = void (GPGManager::*)();
// Number n sits at position n - 1, so the order must not change and a new entry belongs at the
// end.
constexpr std::array<Unlock, 23> kUnlocks{
    &GPGManager::UnlockAchievment01, &GPGManager::UnlockAchievment02, &GPGManager::UnlockAchievment03,
    &GPGManager::UnlockAchievment04, &GPGManager::UnlockAchievment05, &GPGManager::UnlockAchievment06,
    &GPGManager::UnlockAchievment07, &GPGManager::UnlockAchievment08, &GPGManager::UnlockAchievment09,
    &GPGManager::UnlockAchievment10, &GPGManager::UnlockAchievment11, &GPGManager::UnlockAchievment12,
    &GPGManager::UnlockAchievment13, &GPGManager::UnlockAchievment14, &GPGManager::UnlockAchievment15,
    &GPGManager::UnlockAchievment16, &GPGManager::UnlockAchievment17, &GPGManager::UnlockAchievment18,
    &GPGManager::UnlockAchievment19, &GPGManager::UnlockAchievment20, &GPGManager::UnlockAchievment21,
    &GPGManager::UnlockAchievment22, &GPGManager::UnlockAchievment23};

}  // namespace

std::vector<int> scoreAchievements(int totalScore) { return reached(kScoreMilestones, totalScore); }

std::vector<int> starAchievements(int totalStars) { return reached(kStarMilestones, totalStars); }

// No family and index pair occurs twice in the table, so the result holds one number or none.
std::vector<int> levelAchievements(profile::LevelFamily family, int levelIndex) {
  std::vector<int> out;
  for (const LevelMilestone& m : kLevelMilestones)
    if (m.family == family && m.levelIndex == levelIndex) out.push_back(m.achievement);
  return out;
}

void unlockAchievements(GPGManager& manager, std::span<const int> numbers) {
  for (const int n : numbers) {
    // Keeps the index n - 1 inside the table. A bad number such as 0 or 24 is logged and skipped,
    // and the rest are still reported.
    if (n < 1 || n > static_cast<int>(kUnlocks.size())) {
      engine::log::error("no achievement number " + std::to_string(n));
      continue;
    }
    (manager.*kUnlocks[static_cast<size_t>(n - 1)])();
  }
}

}  // namespace game
