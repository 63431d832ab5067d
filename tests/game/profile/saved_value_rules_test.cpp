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

// The rules are asked by key name alone, without a store, and must cover both the fixed keys and
// those built for a vehicle.
TEST(SavedValueRules, ABadValueBecomesItsFirstRunValueOrIsRemoved) {
  const engine::PrefRules rules = keys::savedValueRules();
  struct Case {
    // The string is owned because some rows get their key from a builder, whose temporary result
    // would be gone before the loop reads it.
    std::string key;
    // Empty means that there is no first-run value to fall back on, so a bad value is removed.
    // This holds for a vehicle's colour as well as for an unknown key.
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
    // This must stop the test on a mismatch: the comparison below reads both optionals after
    // testing just one of them.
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
    std::string_view key;
    PrefValue value;
    bool usable;
  };
  // The rows fix what each key accepts. A volume may be stored as an int, so 1 is usable for
  // kMusic, but 7.0 and -1 are out of range and text is refused. Quality takes 2 but not 7. The
  // coin total may be as large as an int can hold, and a position may be negative but must be
  // finite.
  const Case cases[] = {
      {keys::kMusic, PrefValue(0.5f), true},   {keys::kMusic, PrefValue(1), true},
      {keys::kMusic, PrefValue(nan), false},   {keys::kMusic, PrefValue(7.0f), false},
      {keys::kSound, PrefValue(-1), false},    {keys::kSound, PrefValue(std::string("on")), false},
      {keys::kQuality, PrefValue(2), true},    {keys::kQuality, PrefValue(7), false},
      {keys::kEarn, PrefValue(2147483647), true}, {keys::kContainerPos, PrefValue(inf), false},
      {keys::kContainerPos, PrefValue(-24.8f), true},
  };
  for (const Case& c : cases) EXPECT_EQ(rules.usable(c.key, c.value), c.usable) << c.key;
}

}  // namespace
