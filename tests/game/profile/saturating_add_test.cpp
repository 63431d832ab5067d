/*
 * Checks int addition that stops at the limits of the type, first by itself and then applied to a
 * total in a preference store.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/pref_store.h"
#include "game/profile/saturating_add.h"

namespace {

using game::profile::saturatingAdd;

TEST(SaturatingAdd, StopsAtTheIntLimitsInsteadOfWrapping) {
  struct Case {
    int a, b, sum;
  };
  // For example, 2147483000 + 2400 would be 2147485400, which is 1753 above INT_MAX, so the sum
  // stops there. The last row starts at the limit but moves away from it, and must add normally.
  const Case cases[] = {{1, 2, 3},
                        {INT_MAX - 5000, 5000, INT_MAX},
                        {INT_MAX, 5000, INT_MAX},
                        {2147483000, 2400, INT_MAX},
                        {INT_MAX, INT_MAX, INT_MAX},
                        {INT_MIN, -1, INT_MIN},
                        {INT_MAX, -1, INT_MAX - 1}};
  for (const Case& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(SaturatingAdd, ASavedTotalAtTheLimitStaysThere) {
  engine::PrefStore prefs = engine::PrefStore::inMemory();
  prefs.setInt("earn", INT_MAX - 1);
  game::profile::addToSaved(prefs, "earn", 5000);
  EXPECT_EQ(prefs.getInt("earn"), INT_MAX);
  // A key that does not exist counts as 0, so the first addition creates it.
  game::profile::addToSaved(prefs, "missing", 7);
  EXPECT_EQ(prefs.getInt("missing"), 7);
}

}  // namespace
