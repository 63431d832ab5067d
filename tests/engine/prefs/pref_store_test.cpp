/*
 * Checks how a store keeps typed values, first in memory and then through a file. Most tests set a
 * key with one type and read it back through the getters of all three, since a read never fails
 * but converts or falls back to a default. The file test writes a table of awkward values, closes
 * the store and compares each one after reopening. Floats are compared by their bits where the
 * exact value matters.
 */
#include "engine/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "prefs_test_support.h"

namespace {

using engine::PrefStore;
using engine::PrefType;
using engine::PrefValue;

// Picks the setter from the type the value holds, so that tables of mixed values can be written in
// one loop. Whatever is neither int nor float is taken to be a string.
void setValue(PrefStore& store, const std::string& key, const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value))
    store.setInt(key, *i);
  else if (const auto* f = std::get_if<float>(&value))
    store.setFloat(key, *f);
  else
    store.setString(key, std::get<std::string>(value));
}

TEST(PrefStore, MissingKeysReadDefaults) {
  // A missing key reads like a stored zero or empty string, so only hasKey and typeOf can tell the
  // two apart.
  const PrefStore store = PrefStore::inMemory();
  EXPECT_EQ(store.getInt("earn"), 0);
  EXPECT_EQ(store.getFloat("Music"), 0.0f);
  EXPECT_EQ(store.getString("CarColor0"), "");
  EXPECT_FALSE(store.hasKey("earn"));
  EXPECT_EQ(store.typeOf("earn"), PrefType::Missing);
  EXPECT_FALSE(store.persistent());
}

// One stored value with the answer expected from each of the three getters.
struct CrossRead {
  const char* name;
  PrefValue stored;
  std::int32_t asInt;
  float asFloat;
  std::string asString;
  PrefType type;
};

TEST(PrefStore, ReadsAcrossTypesFollowTheDocumentedRules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Floats are cut towards zero when read as int: 0.999 gives 0 and -2.7 gives -2. Beyond the int
  // range they stop at its ends, so 3e9 gives 2147483647, and NaN gives 0. 16777217 is one more
  // than 2 to the power of 24, which a float cannot hold, so it reads as 16777216. Strings are not
  // parsed: "12" reads as 0.
  const std::vector<CrossRead> cases{
      {"int", 240, 240, 240.0f, "", PrefType::Int},
      {"negative int", -7, -7, -7.0f, "", PrefType::Int},
      {"int beyond float precision", 16777217, 16777217, 16777216.0f, "", PrefType::Int},
      {"float one (Sound on)", 1.0f, 1, 1.0f, "", PrefType::Float},
      {"float half (Music default)", 0.5f, 0, 0.5f, "", PrefType::Float},
      {"float just below one", 0.999f, 0, 0.999f, "", PrefType::Float},
      {"negative float", -2.7f, -2, -2.7f, "", PrefType::Float},
      {"float above int range", 3e9f, std::numeric_limits<std::int32_t>::max(), 3e9f, "", PrefType::Float},
      {"float below int range", -3e9f, std::numeric_limits<std::int32_t>::min(), -3e9f, "", PrefType::Float},
      {"float NaN", nan, 0, nan, "", PrefType::Float},
      {"string", std::string("#FF0035"), 0, 0.0f, "#FF0035", PrefType::String},
      {"numeric-looking string", std::string("12"), 0, 0.0f, "12", PrefType::String},
  };
  for (const CrossRead& c : cases) {
    SCOPED_TRACE(c.name);
    PrefStore store = PrefStore::inMemory();
    setValue(store, "k", c.stored);
    EXPECT_EQ(store.typeOf("k"), c.type);
    EXPECT_TRUE(store.hasKey("k"));
    EXPECT_EQ(store.getInt("k"), c.asInt);
    // Bits are compared because NaN is never equal to itself, and because 0.0 and -0.0 would pass
    // as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("k")), std::bit_cast<std::uint32_t>(c.asFloat));
    EXPECT_EQ(store.getString("k"), c.asString);
  }
}

TEST(PrefStore, SettingAnotherTypeReplacesTheType) {
  PrefStore store = PrefStore::inMemory();
  store.setInt("k", 5);
  store.setString("k", "five");
  EXPECT_EQ(store.typeOf("k"), PrefType::String);
  // Nothing of the earlier 5 may show through: a key holds one value of one type.
  EXPECT_EQ(store.getInt("k"), 0);
  store.setFloat("k", 5.5f);
  EXPECT_EQ(store.typeOf("k"), PrefType::Float);
  EXPECT_EQ(store.getString("k"), "");
  EXPECT_EQ(store.getFloat("k"), 5.5f);
}

TEST(PrefStore, TypeNamesAreTheScriptRunnerWords) {
  EXPECT_EQ(engine::prefTypeName(PrefType::Missing), "missing");
  EXPECT_EQ(engine::prefTypeName(PrefType::Int), "int");
  EXPECT_EQ(engine::prefTypeName(PrefType::Float), "float");
  EXPECT_EQ(engine::prefTypeName(PrefType::String), "string");
}

TEST(PrefStore, InMemoryPathKeepsNothingOnDisk) {
  const prefs_test::TempFolder folder;
  // A store that took kInMemory for a file name would create that file in the current directory.
  // Moving into an empty folder makes such a file easy to spot.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  {
    PrefStore store = PrefStore::open(PrefStore::kInMemory);
    store.setInt("earn", 10);
    EXPECT_EQ(store.getInt("earn"), 10);
    EXPECT_FALSE(store.persistent());
  }
  // The working directory belongs to the whole process, so it is put back before the temporary
  // folder goes away and other tests run.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Every kind of value, written to a file, reads back bit for bit after reopening.
TEST(PrefStoreFile, ValuesSurviveReopening) {
  const prefs_test::TempFolder folder;
  const auto file = folder / "profile.db";
  const std::string unicode = "\xC4\x89u \xF0\x9F\x9A\x97 \xE6\x97\xA5\xE6\x9C\xAC";  // "ĉu 🚗 日本"
  // Includes the ends of both number ranges, an empty key and a key outside ASCII. The string with
  // a nul is built with its length, because the literal alone would stop after "a".
  const std::vector<std::pair<std::string, PrefValue>> values{
      {"zero", 0},
      {"negative", -240},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"ContainerPos", -24.82343f},
      {"tenth", 0.1f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", -std::numeric_limits<float>::max()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"negative zero", -0.0f},
      {"empty", std::string()},
      {"unicode", unicode},
      {"with nul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'x')},
      {"", std::string("empty key")},
      {unicode, 7},
  };
  const engine::log::CaptureSink log;
  {
    PrefStore store = PrefStore::open(file);
    EXPECT_TRUE(store.persistent());
    // These two keys are written now and again after the table, so the file has to replace an
    // existing row, once with a new type and once with a new value.
    store.setString("retyped", "old");
    store.setInt("overwritten", 1);
    for (const auto& [key, value] : values) setValue(store, key, value);
    store.setFloat("retyped", 2.5f);
    store.setInt("overwritten", 2);
  }
  const PrefStore reopened = PrefStore::open(file);
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    // ASSERT stops at the first wrong type, as the reads below would then only compare converted
    // values or defaults.
    ASSERT_EQ(reopened.typeOf(key), engine::prefTypeOf(value));
    if (const auto* f = std::get_if<float>(&value)) {
      // NaN is the exception to the comparison by bits: SQLite stores it as NULL, so its exact
      // bits are lost and only being NaN can be checked.
      if (std::isnan(*f))
        EXPECT_TRUE(std::isnan(reopened.getFloat(key)));
      else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat(key)), std::bit_cast<std::uint32_t>(*f));
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
      EXPECT_EQ(reopened.getInt(key), *i);
    } else {
      EXPECT_EQ(reopened.getString(key), std::get<std::string>(value));
    }
  }
  EXPECT_EQ(reopened.typeOf("retyped"), PrefType::Float);
  EXPECT_EQ(reopened.getFloat("retyped"), 2.5f);
  EXPECT_EQ(reopened.getInt("overwritten"), 2);
  EXPECT_FALSE(reopened.hasKey("never set"));
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
