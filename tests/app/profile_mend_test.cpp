// The game mends a bad value of the player's profile at start, once, by its own first-run
// values, and keeps every other value.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

// Returns what the game printed to standard output; standard error is dropped. The exit status is
// not looked at, and a failed popen gives an empty string, so callers must check for text they
// expect.
std::string runGame(const fs::path& profile, const fs::path& script) {
  const std::string command =
      std::string(SKYRAMP_BINARY) + " --headless --profile '" + profile.string() + "' --script '" + script.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ProfileMend, TheGameResetsABadScoreAndANanMusicOnceAndKeepsTheCoins) {
  const fs::path dir = fs::path(::testing::TempDir()) / "profile_mend";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path profile = dir / "profile.db", script = dir / "read.txt";
  {
    // The inner scope closes the store before SQLite opens the same file directly below.
    engine::PrefStore prefs = engine::PrefStore::open(profile);
    prefs.setInt("earn", 15000);
    prefs.setInt("Score", 1200);
    prefs.setFloat("Music", 0.25f);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(profile.c_str(), &db), SQLITE_OK);
  // Written past PrefStore, whose typed setters could not store these: a fraction under an int key
  // and a NULL under a float key, which the game reports as nan.
  ASSERT_EQ(sqlite3_exec(db,
                         "UPDATE prefs SET value = 3.5 WHERE key = 'Score';"
                         "UPDATE prefs SET value = NULL WHERE key = 'Music';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::ofstream(script) << "get earn\nget Score\nget Music\nlog\n";

  const std::string first = runGame(profile, script);
  EXPECT_NE(first.find("earn: int 15000\nScore: int 0\nMusic: float 0.5\n"), std::string::npos) << first;
  // Exactly two errors, one for each damaged key, so the intact coins raise no complaint.
  EXPECT_EQ(count(first, "error: profile "), 2) << first;
  EXPECT_EQ(count(first, "\"Score\": int holding the real number 3.5; reset it to its first-run int 0"), 1) << first;
  EXPECT_EQ(count(first, "\"Music\": float nan is not a usable value; reset it to its first-run float 0.5"), 1)
      << first;

  // A second start on the same file shows that the mended values were saved: the same readings,
  // now without an error.
  const std::string second = runGame(profile, script);
  EXPECT_NE(second.find("earn: int 15000\nScore: int 0\nMusic: float 0.5\n"), std::string::npos) << second;
  EXPECT_EQ(count(second, "error: "), 0) << "mended once: " << second;
  EXPECT_FALSE(fs::exists(dir / "profile.db.corrupt-1"));
}

}  // namespace
