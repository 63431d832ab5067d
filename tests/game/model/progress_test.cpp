// A finished run recorded as one result: the best time and stars, and the ghost only from the
// run that holds the level's best time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/pref_store.h"
#include "game/model/progress.h"
#include "game/profile/profile_keys.h"

namespace {

namespace keys = game::profile;
namespace model = game::model;
using keys::LevelFamily;

model::RunResult run(float seconds, int stars, std::size_t samples = 5) {
  model::RunResult r;
  r.seconds = seconds;
  r.stars = stars;
  r.splits = {seconds / 3, seconds * 2 / 3};
  for (std::size_t i = 0; i < samples; ++i) r.ghost.add({});
  return r;
}

TEST(Progress, EachRunKeepsTheBestTimeAndOffersItsGhostOnlyWhenItHoldsThatTime) {
  struct Step {
    model::RunResult run;
    float bestSeconds;  // saved afterwards; 0: none
    int bestStars;
    bool offered;
  };
  const Step steps[] = {
      {run(40, 3), 40, 3, true},     // the first result
      {run(55, 2), 40, 3, false},    // slower: neither changes
      {run(95, 1), 40, 3, false},
      {run(31, 3), 31, 3, true},     // faster: both
      {run(31, 3), 31, 3, true},     // as fast: a lost ghost comes back (the store refuses a tie)
      {run(8, 0), 31, 3, false},     // a shortcut is no result
      {run(20, 3, 0), 20, 3, false}  // nothing recorded: the time still counts
  };
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  const model::Progress progress(prefs);
  EXPECT_FALSE(progress.best(LevelFamily::Stunt, 6));
  for (const Step& s : steps) {
    std::vector<float> offeredSplits;
    bool offered = false;
    const bool kept = progress.record(LevelFamily::Stunt, 6, s.run, [&](const model::RunResult& r) {
      offered = true;
      offeredSplits = r.splits;
      return true;
    });
    const auto best = progress.best(LevelFamily::Stunt, 6);
    ASSERT_TRUE(best) << s.run.seconds;
    EXPECT_FLOAT_EQ(best->seconds, s.bestSeconds) << s.run.seconds;
    EXPECT_EQ(best->stars, s.bestStars) << s.run.seconds;
    EXPECT_EQ(offered, s.offered) << s.run.seconds;
    EXPECT_EQ(kept, s.offered) << s.run.seconds;
    if (offered) {
      EXPECT_EQ(offeredSplits, s.run.splits) << "the splits travel with the ghost";
    }
  }
  EXPECT_FALSE(progress.best(LevelFamily::Racing, 6)) << "the other family's level is untouched";
}

TEST(Progress, ALevelOutsideTheFamilyRecordsNothing) {
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  const model::Progress progress(prefs);
  for (const int level : {-1, keys::kLevelCount}) {
    bool offered = false;
    EXPECT_FALSE(progress.record(LevelFamily::Racing, level, run(40, 3), [&](const model::RunResult&) {
      return offered = true;
    }));
    EXPECT_FALSE(offered) << level;
  }
}

}  // namespace
