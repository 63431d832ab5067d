// One bad value in a readable profile is mended on its own; everything else stays.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using engine::PrefValue;
using prefs_test::TempFolder;

// Changes rows behind the store's back, so any store on the file has to be closed first.
void execSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A game's rules in small: "Score" and "Music" have first-run values, Music lies within 0..1.
engine::PrefRules testRules() {
  engine::PrefRules rules;
  // An empty answer means that the key has no first-run value. A bad value under such a key is
  // removed instead of replaced.
  rules.firstRunValue = [](std::string_view key) -> std::optional<PrefValue> {
    if (key == "Score") return PrefValue(0);
    if (key == "Music") return PrefValue(0.5f);
    return std::nullopt;
  };
  // Every key but "Music" passes. For "Music" the pointer is null when the value is not a float,
  // and that alone makes it unusable.
  rules.usable = [](std::string_view key, const PrefValue& v) {
    const float* f = std::get_if<float>(&v);
    // NaN fails here without a test of its own, because any comparison with it is false. 7.0
    // passes the first comparison and fails the second.
    return key != "Music" || (f != nullptr && *f >= 0 && *f <= 1);
  };
  return rules;
}

// One spoiled row and what should become of it. Keys with a first-run value in testRules get that
// value back; "CarColor0" has none and disappears.
struct BadRow {
  const char* name;
  const char* key;
  const char* sql;                 // spoils the key's row
  std::optional<PrefValue> mended;  // the value after the mend; nullopt: removed
  const char* problem;             // part of the error line
};

TEST(PrefMend, OneBadValueIsMendedKeptAsideAndEverythingElseStays) {
  // The first four rows cannot be read as the type they claim. 1099511627776, for instance, is 2
  // to the power of 40, which fits SQLite's 64-bit integers but not an int32. The two "Music" rows
  // do read as floats, with NULL standing for NaN, and are turned down by the usable rule.
  const std::vector<BadRow> cases{
      {"a real number in an int", "Score", "UPDATE prefs SET value = 3.5 WHERE key = 'Score'", PrefValue(0),
       "int holding the real number 3.5"},
      {"an int beyond 32 bits", "Score", "UPDATE prefs SET value = 1099511627776 WHERE key = 'Score'", PrefValue(0),
       "outside 32 bits"},
      {"a blob in a string", "CarColor0", "UPDATE prefs SET value = x'00ff' WHERE key = 'CarColor0'", std::nullopt,
       "string holding a blob"},
      {"an unknown type tag", "CarColor0", "UPDATE prefs SET type = 9 WHERE key = 'CarColor0'", std::nullopt,
       "unknown type tag 9"},
      {"a NaN setting", "Music", "UPDATE prefs SET value = NULL WHERE key = 'Music'", PrefValue(0.5f),
       "float nan is not a usable value"},
      {"a setting out of range", "Music", "UPDATE prefs SET value = 7.0 WHERE key = 'Music'", PrefValue(0.5f),
       "float 7 is not a usable value"},
  };
  for (const BadRow& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const fs::path file = folder / "profile.db";
    {
      // All four keys start out good, and the block closes the store before the SQL spoils one of
      // them.
      PrefStore store = PrefStore::open(file);
      store.setInt("Score", 1200);
      store.setInt("earn", 15000);
      store.setFloat("Music", 0.25f);
      store.setString("CarColor0", "#FF0035");
    }
    execSql(file, c.sql);
    {
      engine::log::CaptureSink log;
      // The rules are passed in with the open, so the mend is already done when the first getter
      // runs.
      const PrefStore store = PrefStore::open(file, testRules());
      EXPECT_TRUE(store.persistent());
      EXPECT_EQ(store.getInt("earn"), 15000);
      if (c.mended) {
        // The type is checked as well, because a missing "Score" would also read as 0 and look
        // mended.
        EXPECT_EQ(store.typeOf(c.key), engine::prefTypeOf(*c.mended));
        // For "Music" this compares with 0.5. For "Score" the mended value is the int 0, which
        // reads as 0.0 when asked for as a float.
        EXPECT_EQ(store.getFloat(c.key), std::holds_alternative<float>(*c.mended) ? std::get<float>(*c.mended) : 0.0f);
      } else {
        EXPECT_FALSE(store.hasKey(c.key));
      }
      // The next two checks skip the key that was spoiled in this round; "earn" is never spoiled
      // and is checked each time.
      if (std::string(c.key) != "Music") {
        EXPECT_EQ(store.getFloat("Music"), 0.25f);
      }
      if (std::string(c.key) != "CarColor0") {
        EXPECT_EQ(store.getString("CarColor0"), "#FF0035");
      }
      ASSERT_EQ(log.errorCount(), 1);
      const std::string& line = log.lines()[0].text;
      EXPECT_NE(line.find(std::string("\"") + c.key + "\""), std::string::npos) << line;
      EXPECT_NE(line.find(c.problem), std::string::npos) << line;
      EXPECT_NE(line.find("prefs_recovered"), std::string::npos) << line;
    }
    // A single bad value must not send the whole profile aside.
    EXPECT_FALSE(fs::exists(folder / "profile.db.corrupt-1"));
    // Exactly one row for the key is expected: the bad value was set aside once, before it was
    // replaced or removed.
    EXPECT_EQ(prefs_test::queryFile(file, std::string("SELECT count(*) FROM prefs_recovered WHERE key = '") + c.key + "'"),
              "1");
    // Mended once: the next start finds nothing to say.
    const engine::log::CaptureSink log;
    const PrefStore again = PrefStore::open(file, testRules());
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_EQ(again.getInt("earn"), 15000);
  }
}

TEST(PrefMend, WithoutRulesABadValueIsRemoved) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  {
    PrefStore store = PrefStore::open(file);
    store.setInt("Score", 1200);
    store.setInt("earn", 15000);
  }
  execSql(file, "UPDATE prefs SET value = 'lots' WHERE key = 'earn'");
  const engine::log::CaptureSink log;
  // Opened without rules, so there is no first-run value to fall back on: "earn" has to be gone,
  // not reset to 0.
  const PrefStore store = PrefStore::open(file);
  EXPECT_FALSE(store.hasKey("earn"));
  EXPECT_EQ(store.getInt("Score"), 1200);
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
