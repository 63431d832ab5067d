/*
 * Pins the strings under which profile values are saved, comparing what the key builders return
 * with names written out by hand. A last check builds the keys of each vehicle and stat and makes
 * sure that no two are the same. Values are found again only under the exact same string, so a
 * failure here means that existing profiles would lose data or mix it up.
 */
#include "game/profile/profile_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace profile = game::profile;

// The built key is held by value because the builders' results are temporaries, while the saved
// name can be a plain pointer to a literal.
struct BuiltKey {
  std::string built;
  const char* saved;
};

// The saved format, letter for letter, for vehicle 3 (and the last ownable vehicle).
TEST(ProfileKeys, PerVehicleKeysMatchTheSavedFormat) {
  // Case differs between families, as in "speed3" beside "Nitro3", so the prefixes can't be
  // derived from one another. The count keys carry the vehicle number twice: vehicle 3 gives
  // "speedCount33", and the general statCount builder must do the same, giving "steeringCount99"
  // for vehicle 9.
  const std::vector<BuiltKey> cases{
      {profile::speed(3), "speed3"},
      {profile::nitro(3), "Nitro3"},
      {profile::accel(3), "accel3"},
      {profile::steering(3), "steering3"},
      {profile::carColor(3), "CarColor3"},
      {profile::unlockVehical(10), "UnlockVehical10"},
      {profile::speedCoins(3), "speedCoins3"},
      {profile::nitroCoins(3), "nitroCoins3"},
      {profile::accelCoins(3), "accelCoins3"},
      {profile::steeringCoins(3), "steeringCoins3"},
      {profile::speedCount(3), "speedCount33"},
      {profile::nitroCount(3), "nitroCount33"},
      {profile::accelCount(3), "accelCount33"},
      {profile::steeringCount(3), "steeringCount33"},
      {profile::speedText(3), "speedText3"},
      {profile::nitroText(3), "nitroText3"},
      {profile::accelText(3), "accelText3"},
      {profile::steeringText(3), "steeringText3"},
      {profile::speedFillBar(3), "SpeedFillBar3"},
      {profile::nitroFillBar(3), "NitroFillBar3"},
      {profile::accelFillBar(3), "AccelFillBar3"},
      {profile::strFillBar(3), "StrFillBar3"},
      {profile::speedLevel(3), "SpeedLevel3"},
      {profile::nitroLevel(3), "NitroLevel3"},
      {profile::accelLevel(3), "AccelLevel3"},
      {profile::strLevel(3), "StrLevel3"},
      {profile::speedCount(0), "speedCount00"},
      {profile::statCount(profile::Stat::Steering, 9), "steeringCount99"},
  };
  for (const BuiltKey& c : cases) EXPECT_EQ(c.built, c.saved);
}

// The spelling slips are the saved format: "fixing" one orphans every saved value.
TEST(ProfileKeys, KeysKeepTheGamesOwnSpelling) {
  EXPECT_EQ(profile::kVehical, "vehical");
  EXPECT_EQ(profile::kMainMenuVehical, "MainMenu_Vehical");
  EXPECT_EQ(profile::kUnloackLevelButton, "UnloackLevelButton");
  EXPECT_EQ(profile::kCarParentPosChanger, "_carParentPosChanger");
  EXPECT_EQ(profile::kRateus, "Rateus");
  // The two level families differ by a suffix: Stunt has a trailing 1 in its key, and Racing has
  // none.
  EXPECT_EQ(profile::levelFamilyKeys(profile::LevelFamily::Stunt).containerPos, "ContainerPos1");
  EXPECT_EQ(profile::levelFamilyKeys(profile::LevelFamily::Racing).unlock, "Unlock");
}

// Two families must never share a key, or one stat's upgrades would overwrite another's.
TEST(ProfileKeys, EveryPerVehicleKeyIsDistinct) {
  std::set<std::string> keys;
  std::size_t built = 0;
  for (int v = 0; v < profile::kVehicleCount; ++v) {
    for (const profile::Stat stat : profile::kStats) {
      for (const std::string& key : {profile::statValue(stat, v), profile::statCoins(stat, v),
                                     profile::statCount(stat, v), profile::statText(stat, v),
                                     profile::statFillBar(stat, v), profile::statLevel(stat, v)}) {
        keys.insert(key);
        ++built;
      }
    }
    // The colour belongs to the vehicle and not to a stat, so it is added outside the stat loop.
    // Inside it, the same key would be counted once per stat and look like a clash.
    keys.insert(profile::carColor(v));
    ++built;
  }
  // The set drops duplicates while the counter does not, so a single shared key makes the set
  // smaller than the count.
  EXPECT_EQ(keys.size(), built);
}

}  // namespace
