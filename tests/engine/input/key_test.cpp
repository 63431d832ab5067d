/*
 * Looks up key names both ways: keyName and keyFromName must undo each other, and lookups also
 * accept some other spellings and mixed letter case.
 */
#include "engine/input/key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(KeyNames, EveryKeyRoundTripsAndNamesAreUnique) {
  std::set<std::string> seen;
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    const std::string name(keyName(k));
    // insert reports false for a name already seen, so two keys sharing a name fail here.
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(keyFromName(name), k) << name;
  }
}

TEST(KeyNames, AliasesAndCaseAreAccepted) {
  EXPECT_EQ(keyFromName("Space"), Key::Space);
  EXPECT_EQ(keyFromName("LEFT SHIFT"), Key::LeftShift);
  EXPECT_EQ(keyFromName("enter"), Key::Return);
  EXPECT_EQ(keyFromName("esc"), Key::Escape);
  EXPECT_EQ(keyFromName("F11"), Key::F11);
  EXPECT_FALSE(keyFromName("none"));
  EXPECT_FALSE(keyFromName(""));
  EXPECT_FALSE(keyFromName("spacebar"));
}

}  // namespace
}  // namespace engine
