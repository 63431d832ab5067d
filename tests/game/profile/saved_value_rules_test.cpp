// The game's rules for mending a bad profile value: first-run values and usable settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/prefs/pref_value.h"
#include "game/profile/profile_keys.h"
#include "game/profile/saved_value_rules.h"

namespace {

namespace keys = game::profile;
using engine::PrefValue;

TEST(SavedValueRules, ABadValueBecomesItsFirstRunValueOrIsRemoved) {
  const engine::PrefRules rules = keys::savedValueRules();
  struct Case {
    std::string key;
    // Empty means the rules have no first-run value for the key, so a bad value has nothing to be
    // replaced by.
    std::optional<PrefValue> firstRun;
  };
  const Case cases[] = {
      {std::string(keys::kScore), PrefValue(0)},        {std::string(keys::kEarn), PrefValue(0)},
      {std::string(keys::kMusic), PrefValue(0.5f)},     {std::string(keys::kSound), PrefValue(1.0f)},
      {std::string(keys::kQuality), PrefValue(1)},      {std::string(keys::kLikePanel), PrefValue(1)},
      {keys::unlockVehical(10), PrefValue(0)},          {keys::speedLevel(9), PrefValue(0)},
      {keys::carColor(0), std::nullopt},                {"NoSuchKey", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::optional<PrefValue> got = rules.firstRunValue(c.key);
    // This has to be an ASSERT: past it both sides are filled or both are empty, so testing got
    // alone is enough before reading both.
    ASSERT_EQ(got.has_value(), c.firstRun.has_value());
    if (got) {
      EXPECT_TRUE(engine::samePrefValue(*got, *c.firstRun));
    }
  }
}

TEST(SavedValueRules, SettingsOutOfRangeAndNonFiniteNumbersAreNotUsable) {
  const engine::PrefRules rules = keys::savedValueRules();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    // A view owns no text, so the table holds only the constant keys; keys built by a function are
    // checked directly after the loop.
    std::string_view key;
    PrefValue value;
    bool usable;
  };
  // Rows on either side of a limit show where it lies: SelectedLevel takes 14 but not 15. Music
  // accepts the int 1 as well as a float. NaN needs its own row because every ordered comparison
  // with it is false, so a plain test for too low or too high would let it pass. The lowest int is
  // written as -2147483647 - 1 because 2147483648 does not fit in an int.
  const Case cases[] = {
      {keys::kMusic, PrefValue(0.5f), true},   {keys::kMusic, PrefValue(1), true},
      {keys::kMusic, PrefValue(nan), false},   {keys::kMusic, PrefValue(7.0f), false},
      {keys::kSound, PrefValue(-1), false},    {keys::kSound, PrefValue(std::string("on")), false},
      {keys::kQuality, PrefValue(2), true},    {keys::kQuality, PrefValue(7), false},
      {keys::kEarn, PrefValue(2147483647), true}, {keys::kContainerPos, PrefValue(inf), false},
      {keys::kContainerPos, PrefValue(-24.8f), true},
      // Saved indexes and counts, each within what the game can use.
      {keys::kSelectedLevel1, PrefValue(2147483647), false}, {keys::kSelectedLevel, PrefValue(14), true},
      {keys::kSelectedLevel, PrefValue(15), false},          {keys::kUnlock1, PrefValue(-1), false},
      {keys::kVehical, PrefValue(9), true},                  {keys::kMainMenuVehical, PrefValue(10), false},
      {keys::kTutStates, PrefValue(16), true},               {keys::kTutStates, PrefValue(-2147483647 - 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(rules.usable(c.key, c.value), c.usable) << c.key;
  // Keys built per level and per car.
  EXPECT_FALSE(rules.usable(keys::bestStars(keys::LevelFamily::Stunt, 14), PrefValue(4)));
  // Three stars pass here for Racing, while four are refused above for Stunt.
  EXPECT_TRUE(rules.usable(keys::bestStars(keys::LevelFamily::Racing, 0), PrefValue(3)));
  EXPECT_FALSE(rules.usable(keys::speedCount(9), PrefValue(5)));
  EXPECT_FALSE(rules.usable(keys::strLevel(0), PrefValue(-1)));
  EXPECT_TRUE(rules.usable(keys::nitroLevel(3), PrefValue(4)));
}

}  // namespace
