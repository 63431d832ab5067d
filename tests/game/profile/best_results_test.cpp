// The saved best results: their key names, and saved values that are no result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/profile/best_results.h"

namespace {

namespace keys = game::profile;
using keys::LevelFamily;

// The expected names are written out in full, so a change in the builders can't alter both sides
// of the comparison. The family name and the level index are joined with nothing between them.
TEST(BestResults, KeysNameTheFamilyAndTheLevelIndex) {
  EXPECT_EQ(keys::bestTime(LevelFamily::Racing, 0), "BestTimeRacing0");
  EXPECT_EQ(keys::bestStars(LevelFamily::Stunt, 14), "BestStarsStunt14");
}

// The saved time and star count stand or fall together: each row has something wrong in only one
// of them (not finite, negative or zero time, 0 or 9 stars), and that alone makes the pair no
// result.
TEST(BestResults, ABrokenSavedValueReadsAsNoResultAndTheNextFinishReplacesIt) {
  struct Case {
    float seconds;
    int stars;
  };
  for (const Case c : {Case{std::numeric_limits<float>::quiet_NaN(), 2}, Case{-4, 2}, Case{0, 2}, Case{40, 0},
                       Case{40, 9}, Case{std::numeric_limits<float>::infinity(), 3}}) {
    engine::PrefStore prefs = engine::PrefStore::inMemory();
    prefs.setFloat(keys::bestTime(LevelFamily::Racing, 4), c.seconds);
    prefs.setInt(keys::bestStars(LevelFamily::Racing, 4), c.stars);
    EXPECT_FALSE(keys::bestResult(prefs, LevelFamily::Racing, 4)) << c.seconds << " " << c.stars;
    // At 95 seconds and one star, this finish is slower than the saved 40 and has fewer stars than
    // the saved 9. It could not win if the broken pair were still compared as a record.
    keys::recordFinish(prefs, LevelFamily::Racing, 4, 95, 1);
    const auto best = keys::bestResult(prefs, LevelFamily::Racing, 4);
    ASSERT_TRUE(best) << c.seconds << " " << c.stars;
    EXPECT_FLOAT_EQ(best->seconds, 95);
    EXPECT_EQ(best->stars, 1);
  }
}

TEST(BestResults, ALevelOutsideTheFamilyIsNeitherReadNorWritten) {
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  // These are the nearest indices outside the valid range, which runs from 0 to kLevelCount - 1.
  for (const int level : {-1, keys::kLevelCount}) {
    keys::recordFinish(prefs, LevelFamily::Stunt, level, 30, 3);
    EXPECT_FALSE(prefs.hasKey(keys::bestTime(LevelFamily::Stunt, level))) << level;
    EXPECT_FALSE(keys::bestResult(prefs, LevelFamily::Stunt, level)) << level;
  }
}

TEST(BestResults, AStringUnderTheKeyIsNoResult) {
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  prefs.setString(keys::bestTime(LevelFamily::Stunt, 1), "fast");
  prefs.setString(keys::bestStars(LevelFamily::Stunt, 1), "3");
  EXPECT_FALSE(keys::bestResult(prefs, LevelFamily::Stunt, 1));
}

}  // namespace
