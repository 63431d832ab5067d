/*
 * Builds preference keys by joining a fixed word and a number, with the words held in tables
 * indexed by stat or level family. The accessors differ only in the word they pick, and nearly all
 * of them end in withIndex. The results name saved values, so altering a word or the way it is
 * joined would leave existing data under the old key.
 */
#include "game/profile/profile_keys.h"

#include <cstddef>

namespace game::profile {
namespace {

struct StatWords {
  std::string_view value;
  std::string_view coins;
  std::string_view count;
  std::string_view text;
  std::string_view fillBar;
  std::string_view level;
};

// Indexed by Stat. The fill and level words are the capitalised short forms the game chose.
constexpr std::array<StatWords, kStats.size()> kStatWords{{
    {"speed", "speedCoins", "speedCount", "speedText", "SpeedFillBar", "SpeedLevel"},
    {"Nitro", "nitroCoins", "nitroCount", "nitroText", "NitroFillBar", "NitroLevel"},
    {"accel", "accelCoins", "accelCount", "accelText", "AccelFillBar", "AccelLevel"},
    {"steering", "steeringCoins", "steeringCount", "steeringText", "StrFillBar", "StrLevel"},
}};

// Row order must follow the order of LevelFamily, whose value is used directly as the index; the
// same holds for the words below.
constexpr std::array<LevelFamilyKeys, 2> kFamilyKeys{{
    {kSelectedLevel, kUnlock, kContainerPos},
    {kSelectedLevel1, kUnlock1, kContainerPos1},
}};

constexpr std::array<std::string_view, 2> kFamilyWords{"Racing", "Stunt"};

// There is no range check, so a stat has to be one of those the table covers.
const StatWords& words(Stat stat) { return kStatWords[static_cast<std::size_t>(stat)]; }

// Joins without a separator or padding: "SpeedLevel" and 3 give "SpeedLevel3".
std::string withIndex(std::string_view word, int index) { return std::string(word) + std::to_string(index); }

}  // namespace

const LevelFamilyKeys& levelFamilyKeys(LevelFamily family) { return kFamilyKeys[static_cast<std::size_t>(family)]; }

std::string statValue(Stat stat, int v) { return withIndex(words(stat).value, v); }
std::string statCoins(Stat stat, int v) { return withIndex(words(stat).coins, v); }
// Unlike its neighbours this key carries the index twice: vehicle 3 gives "speedCount33" for the
// speed stat.
std::string statCount(Stat stat, int v) { return withIndex(words(stat).count, v) + std::to_string(v); }
std::string statText(Stat stat, int v) { return withIndex(words(stat).text, v); }
std::string statFillBar(Stat stat, int v) { return withIndex(words(stat).fillBar, v); }
std::string statLevel(Stat stat, int v) { return withIndex(words(stat).level, v); }

// The family word goes between the prefix and the level, which keeps the families apart: level 4
// gives "BestTimeRacing4" or "BestTimeStunt4".
std::string bestTime(LevelFamily family, int level) {
  return withIndex("BestTime" + std::string(kFamilyWords[static_cast<std::size_t>(family)]), level);
}
std::string bestStars(LevelFamily family, int level) {
  return withIndex("BestStars" + std::string(kFamilyWords[static_cast<std::size_t>(family)]), level);
}

std::string carColor(int v) { return withIndex("CarColor", v); }
std::string unlockVehical(int n) { return withIndex("UnlockVehical", n); }

}  // namespace game::profile
