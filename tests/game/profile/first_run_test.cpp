/*
 * Checks which keys the first-run writers put into a PrefStore and when they leave a saved profile
 * alone. Each store test makes an empty in-memory store, runs one or more writers and reads the
 * keys back; older values are seeded before the writer under test, which goes by whether a key
 * exists, not by its value. Some keys are filled in singly, while others form a group written or
 * skipped as one, depending on a guard key. The quality test needs no store.
 */
#include "game/profile/first_run.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "game/profile/profile_keys.h"

namespace {

namespace profile = game::profile;
using engine::PrefStore;
using engine::PrefType;

TEST(FirstRun, FreshMainScreenStartsWithNothingOwnedAndDefaultVolumes) {
  PrefStore store = PrefStore::inMemory();
  profile::writeFirstRunMainScreen(store);
  for (const std::string_view key : {profile::kEarn, profile::kScore, profile::kTotalStars, profile::kVehical,
                                     profile::kMainMenuVehical, profile::kSelectedLevel, profile::kSelectedLevel1,
                                     profile::kUnlock, profile::kUnlock1, profile::kUnloackLevelButton}) {
    // Sound below reads as 1 through both getFloat and getInt, so a value alone does not show how
    // a key was stored; the type is checked separately.
    EXPECT_EQ(store.typeOf(key), PrefType::Int) << key;
    EXPECT_EQ(store.getInt(key), 0) << key;
  }
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(store.typeOf(profile::unlockVehical(n)), PrefType::Int) << n;
    EXPECT_EQ(store.getInt(profile::unlockVehical(n)), 0) << n;
  }
  EXPECT_FALSE(store.hasKey(profile::unlockVehical(0)));  // vehicle 0 is always owned
  // Keys 0 and 11 lie just outside the loop above, so together they pin the written locks to 1
  // through 10.
  EXPECT_FALSE(store.hasKey(profile::unlockVehical(11)));
  EXPECT_EQ(store.typeOf(profile::kMusic), PrefType::Float);
  EXPECT_EQ(store.getFloat(profile::kMusic), 0.5f);
  EXPECT_EQ(store.getFloat(profile::kSound), 1.0f);
  EXPECT_EQ(store.getInt(profile::kSound), 1);  // the screens that read it as an int hear "on"
  EXPECT_EQ(store.getInt(profile::kQuality), 1);
  EXPECT_EQ(store.typeOf(profile::kCarParentPosChanger), PrefType::Float);
  EXPECT_FALSE(store.hasKey(profile::kTutStates));  // the tutorial check writes that later
}

// A new player's Quality is the cheaper one only where a software rasteriser has two cores or
// fewer to draw with; a GPU, or enough cores, keeps the medium one.
TEST(FirstRun, QualityIsLowOnlyOnASoftwareRasteriserWithTwoCoresOrFewer) {
  struct Case {
    bool software;
    int cores;
    int quality;
  };
  // Both kinds of renderer run with the same core counts, so the table shows that cores matter
  // only for software: 2 cores give 0 there but 1 on a GPU, and software reaches 1 from 3 cores.
  const Case cases[] = {{true, 1, 0},  {true, 2, 0},  {true, 3, 1},  {true, 16, 1},
                        {false, 1, 1}, {false, 2, 1}, {false, 3, 1}, {false, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE((c.software ? "software, " : "GPU, ") + std::to_string(c.cores) + " cores");
    EXPECT_EQ(profile::firstRunQuality(engine::Renderer::modestMachine(c.software, c.cores)), c.quality);
  }
}

// A returning player's values stay: existing keys, including ones holding 0, are not rewritten.
TEST(FirstRun, ExistingKeysAreKeptEvenWhenZero) {
  PrefStore store = PrefStore::inMemory();
  store.setFloat(profile::kMusic, 0.0f);
  store.setFloat(profile::kSound, 0.0f);
  store.setInt(profile::kQuality, 0);
  store.setInt(profile::kVehical, 4);
  store.setInt(profile::unlockVehical(4), 1);
  // Score, like SelectedLevel below, is a guard, and holding 0 is enough for it to count as
  // present.
  store.setInt(profile::kScore, 0);
  store.setInt(profile::kEarn, 900);
  store.setInt(profile::kSelectedLevel, 0);
  store.setInt(profile::kUnlock, 6);
  store.setInt(profile::kRateus, 1);
  store.setInt(profile::kLikePanel, 0);
  profile::writeFirstRunMainScreen(store);
  profile::writeFirstRunLevelScene(store);

  // A fresh store gets 0.5, 1.0 and 1 for Music, Sound and Quality, so a writer that took 0 for
  // missing would show up in these reads.
  EXPECT_EQ(store.getFloat(profile::kMusic), 0.0f);
  EXPECT_EQ(store.getFloat(profile::kSound), 0.0f);
  EXPECT_EQ(store.getInt(profile::kQuality), 0);
  EXPECT_EQ(store.getInt(profile::kVehical), 4);
  EXPECT_EQ(store.getInt(profile::unlockVehical(4)), 1);
  EXPECT_EQ(store.getInt(profile::kEarn), 900);
  EXPECT_EQ(store.getInt(profile::kUnlock), 6);
  EXPECT_EQ(store.getInt(profile::kRateus), 1);
  EXPECT_EQ(store.getInt(profile::kLikePanel), 0);
  // ...while the missing keys beside them are filled in.
  EXPECT_EQ(store.getInt(profile::kMainMenuVehical), 0);
  // Lock 4 was seeded and lock 3 was not, which shows that locks are filled in one by one.
  EXPECT_TRUE(store.hasKey(profile::unlockVehical(3)));
  EXPECT_EQ(store.getInt(profile::kNext), 1);
  EXPECT_FALSE(store.hasKey(profile::kTotalStars));  // its group's guard "Score" exists
  EXPECT_FALSE(store.hasKey(profile::kUnlock1));     // its group's guard "SelectedLevel" exists
}

// A missing guard rewrites its whole group, over values that already exist.
TEST(FirstRun, MissingGuardRewritesTheWholeGroup) {
  // Only keys that are not guards are seeded. Score is absent, for example, so the saved Earn of
  // 5000 goes back to 0: losing just a guard resets everything grouped with it.
  PrefStore store = PrefStore::inMemory();
  store.setInt(profile::kEarn, 5000);
  store.setInt(profile::kUnlock1, 9);
  store.setInt(profile::kCivicUnlock, 1);
  store.setFloat(profile::kContainerPos1, 3.0f);
  store.setInt(profile::strLevel(9), 3);
  profile::writeFirstRunTotals(store);
  profile::writeFirstRunLevelSelection(store);
  profile::writeFirstRunLevelScene(store);
  profile::writeFirstRunLevelBars(store);

  EXPECT_EQ(store.getInt(profile::kEarn), 0);
  EXPECT_EQ(store.getInt(profile::kUnlock1), 0);
  EXPECT_EQ(store.getInt(profile::kCivicUnlock), 0);
  EXPECT_EQ(store.getInt(profile::kCarControl), 0);
  EXPECT_EQ(store.getFloat(profile::kContainerPos), -24.82343f);
  EXPECT_EQ(store.getFloat(profile::kContainerPos1), -24.82343f);
  EXPECT_EQ(store.getInt(profile::strLevel(9)), 0);
}

TEST(FirstRun, LevelBarsWriteFortyKeysOnlyWhenSpeedLevel0IsMissing) {
  PrefStore store = PrefStore::inMemory();
  profile::writeFirstRunLevelBars(store);
  int written = 0;
  for (const profile::Stat stat : profile::kStats)
    for (int v = 0; v < profile::kVehicleCount; ++v) {
      EXPECT_EQ(store.typeOf(profile::statLevel(stat, v)), PrefType::Int);
      written += store.hasKey(profile::statLevel(stat, v)) ? 1 : 0;
    }
  // The total is the number of stats times kVehicleCount, so adding a stat or a vehicle changes
  // it.
  EXPECT_EQ(written, 40);

  // This 4 goes in after the first call has created the bars; a second call that rewrote the group
  // would wipe it.
  store.setInt(profile::nitroLevel(2), 4);
  profile::writeFirstRunLevelBars(store);  // "SpeedLevel0" exists now
  EXPECT_EQ(store.getInt(profile::nitroLevel(2)), 4);
}

TEST(FirstRun, SimpleSelectionScreenCreatesOnlyItsNineLocks) {
  PrefStore store = PrefStore::inMemory();
  // The count is also the last lock number: 9 creates lock 9 but not lock 10, which the main
  // screen does create.
  profile::writeFirstRunVehicleLocks(store, 9);
  EXPECT_TRUE(store.hasKey(profile::unlockVehical(9)));
  EXPECT_FALSE(store.hasKey(profile::unlockVehical(10)));
}

}  // namespace
