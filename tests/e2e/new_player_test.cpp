// A new player's first session, end to end: the game binary runs the QA script new_player.txt
// headless on a fresh profile file. What the player would see must match new_player.expected
// line by line, and the saved profile (and the games service's own file beside it) must hold
// what the session earned.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/prefs/pref_store.h"
#include "game/profile/profile_keys.h"
#include "platform/games_service/games_service_store.h"

namespace {

namespace fs = std::filesystem;
namespace keys = game::profile;

const fs::path kSourceDir = SKYRAMP_SOURCE_DIR;
const fs::path kScript = kSourceDir / "tests/e2e/new_player.txt";
const fs::path kExpected = kSourceDir / "tests/e2e/new_player.expected";

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "skyramp-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Whether a script line can print an output line starting with "KEY:". Queries print under the
// object or key they name ("text coinsText" -> "coinsText: 0"), scene/timescale/invokes under
// their own name, a command that could not act under its words ("press Play: not pressable"),
// and "ad state" one "ad ..." line per viewer, slot and banner.
bool prints(const std::vector<std::string>& w, std::string_view key) {
  if (w.empty() || w[0].front() == '#') return false;
  if (w[0] == "ad" && w.size() > 1 && w[1] == "state") return key.starts_with("ad ");
  if (key == w[0]) return true;
  return w.size() > 1 && (key == w[1] || key == w[0] + " " + w[1]);
}

// The script line (1-based) that printed each output line, found by walking both in order; a
// line no command names (a text running over two lines) goes with the one before it.
std::vector<int> producers(const std::vector<std::string>& script, const std::vector<std::string>& output) {
  std::vector<int> out;
  size_t cursor = 0;  // index into script + 1; 0: before the first line
  for (const std::string& line : output) {
    const std::string key = line.substr(0, line.find(": "));
    const std::vector<std::string> last = cursor > 0 ? words(script[cursor - 1]) : std::vector<std::string>{};
    const bool moreOfAdState = last.size() == 2 && last[0] == "ad" && last[1] == "state" && prints(last, key);
    if (!moreOfAdState)
      for (size_t j = cursor; j < script.size(); ++j)
        if (prints(words(script[j]), key)) {
          cursor = j + 1;
          break;
        }
    out.push_back(static_cast<int>(cursor));
  }
  return out;
}

std::string describe(const std::vector<std::string>& script, const std::vector<std::string>& output,
                     const std::vector<int>& from, size_t i) {
  if (i >= output.size()) return "(nothing)";
  const int n = from[i];
  return "'" + output[i] + "' (script line " + std::to_string(n) + ": " + (n > 0 ? script[n - 1] : "?") + ")";
}

// The number after prefix, when the rest of the line is one ("priceText: 3000", not "priceText: true").
std::optional<int> intAfter(std::string_view line, std::string_view prefix) {
  if (!line.starts_with(prefix)) return std::nullopt;
  line.remove_prefix(prefix.size());
  int value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

struct Session {
  int exitCode = -1;
  std::string errors;
  std::vector<std::string> output;
};

// The game headless on the script, with its profile in a fresh folder.
Session play(const fs::path& folder) {
  const fs::path out = folder / "out.txt", err = folder / "err.txt";
  const std::string command = std::string("'") + SKYRAMP_BINARY + "' --headless --profile '" +
                              (folder / "profile.db").string() + "' --script '" + kScript.string() + "' > '" +
                              out.string() + "' 2> '" + err.string() + "'";
  Session session;
  session.exitCode = std::system(command.c_str());
  std::ifstream errors(err);
  session.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  session.output = readLines(out);
  return session;
}

void expectTheExpectedOutput(const std::vector<std::string>& output) {
  const std::vector<std::string> script = readLines(kScript);
  const std::vector<std::string> expected = readLines(kExpected);
  ASSERT_FALSE(expected.empty()) << "cannot read " << kExpected;
  const std::vector<int> fromExpected = producers(script, expected), fromOutput = producers(script, output);
  for (size_t i = 0; i < std::max(expected.size(), output.size()); ++i) {
    if (i < expected.size() && i < output.size() && expected[i] == output[i]) continue;
    FAIL() << "first difference at output line " << i + 1 << "\n  expected "
           << describe(script, expected, fromExpected, i) << "\n  got      " << describe(script, output, fromOutput, i);
  }
}

// The garage showed the price; the balance before the confirmation less the balance after it is
// that price.
void expectTheCarPaidAtItsPrice(const std::vector<std::string>& output) {
  std::optional<int> price, before, after;
  bool bought = false;
  for (const std::string& line : output) {
    if (const auto p = intAfter(line, "priceText: ")) price = p;
    if (line == "UnlockVehical1: int 1") bought = true;
    if (const auto e = intAfter(line, "earn: int ")) {
      if (!bought) before = e;
      else if (!after) after = e;
    }
  }
  ASSERT_TRUE(price && before && after && bought);
  EXPECT_EQ(*before - *after, *price);
}

void expectTheProfileKeepsTheSession(const fs::path& profile) {
  const engine::PrefStore prefs = engine::PrefStore::open(profile);
  ASSERT_TRUE(prefs.persistent());
  EXPECT_GE(prefs.getInt(keys::kEarn), 0);
  EXPECT_EQ(prefs.getInt(keys::kTutStates), 16) << "the tutorial ends on the upgrade screen";
  EXPECT_EQ(prefs.getInt(keys::unlockVehical(1)), 1);
  EXPECT_EQ(prefs.getInt(keys::kVehical), 1) << "the bought car is the chosen one";
  for (int n = 2; n <= keys::kLastOwnableVehicle; ++n) EXPECT_EQ(prefs.getInt(keys::unlockVehical(n)), 0) << n;
  // Saved as hex text: the last colour typed, not the word typed after it.
  EXPECT_EQ(prefs.typeOf(keys::carColor(1)), engine::PrefType::String);
  EXPECT_EQ(prefs.getString(keys::carColor(1)), "#12AB34");
  EXPECT_EQ(prefs.getInt(keys::kUnlock), 1) << "racing level 2 open";
  EXPECT_EQ(prefs.getInt(keys::kUnlock1), 1) << "stunt level 2 open";
  EXPECT_EQ(prefs.getInt(keys::speedCount(0)), 1);
  EXPECT_EQ(prefs.getInt(keys::steeringCount(0)), 1);
  EXPECT_EQ(prefs.getInt(keys::kQuality), 0);
  EXPECT_EQ(prefs.getInt(keys::kGPGLoggedIn), 1);
  EXPECT_GT(prefs.getInt(keys::kScore), 0);
  EXPECT_GT(prefs.getInt(keys::kTotalStars), 0);
}

void expectTheGamesServiceKeepsItsShare(const fs::path& profile, const std::vector<std::string>& output) {
  const platform::GamesServiceStore store(platform::GamesServiceStore::besideProfile(profile));
  const platform::GamesServiceData& data = store.data();
  EXPECT_TRUE(data.authorised);
  // The tutorial, the second car, the gift and the first score step, each reported when earned.
  for (const char* id :
       {"CgkIskyramp_tutorial", "CgkIskyramp_car_02", "CgkIskyramp_gift_box", "CgkIskyramp_score_100"}) {
    const auto it = data.achievementPercent.find(id);
    EXPECT_TRUE(it != data.achievementPercent.end() && it->second >= 100) << id;
  }
  // Each completed level posts the total: the best is the total after the last level, the stunt
  // level (the stunt family's progress is printed just before it).
  std::optional<int> posted;
  bool stuntDone = false;
  for (const std::string& line : output) {
    if (line.starts_with("Unlock1: int ")) stuntDone = true;
    if (const auto s = intAfter(line, "Score: int "); s && stuntDone && !posted) posted = s;
  }
  ASSERT_TRUE(posted);
  ASSERT_EQ(data.bestScores.size(), 1u);
  EXPECT_EQ(data.bestScores.begin()->second, *posted);
}

// One run of the whole session (a few seconds, many more under the sanitizers), then each part
// of what it left.
TEST(NewPlayerTest, FirstSession) {
  const TempFolder folder;
  const Session session = play(folder.path());
  ASSERT_EQ(session.exitCode, 0) << session.errors;
  SCOPED_TRACE(session.errors);
  {
    SCOPED_TRACE("what the player sees");
    expectTheExpectedOutput(session.output);
  }
  {
    SCOPED_TRACE("the second car's purchase");
    expectTheCarPaidAtItsPrice(session.output);
  }
  {
    SCOPED_TRACE("the saved profile");
    expectTheProfileKeepsTheSession(folder.path() / "profile.db");
  }
  {
    SCOPED_TRACE("the games service's file");
    expectTheGamesServiceKeepsItsShare(folder.path() / "profile.db", session.output);
  }
}

}  // namespace
