// The settings file: good lines set the player's choices, each bad or unknown line is reported
// once with its file, line and problem and changes nothing, and the store writes the file back
// whole only when something changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/settings_file.h"
#include "engine/input/input_bindings.h"
#include "engine/runtime/player_settings.h"
#include "engine/runtime/settings_store.h"

namespace {

using engine::Key;
using engine::PadControl;

// Each action owns two default keys and one pad control, so a test can make a clash on purpose: S
// already belongs to the brake, and W to the gas.
engine::InputBindings drivingLike() {
  engine::InputBindings b;
  b.define({"gas", "GAS", {Key::Up, Key::W}, {PadControl::of(engine::GamepadAxis::RightTrigger)}});
  b.define({"brake", "BRAKE", {Key::Down, Key::S}, {PadControl::of(engine::GamepadButton::B)}});
  return b;
}

// The file name goes in twice because parsing and reading are separate steps that both report
// problems, and the tests expect the same "settings.ini:LINE: " prefix whichever step complains.
// Without bindings, only the plain settings are of interest.
engine::ReadSettings read(const std::string& text, engine::InputBindings* bindings = nullptr) {
  return engine::readSettings(engine::parseSettings(text, "settings.ini"), "settings.ini", bindings);
}

// The sample mixes spacing on purpose: blanks before the key, after the value and around '=' must
// not become part of either, and comments and empty lines must pass without a report.
TEST(SettingsFile, GoodLinesSetEveryChoice) {
  engine::InputBindings b = drivingLike();
  const engine::ReadSettings r = read(
      "# a comment\n"
      "\n"
      "display.fullscreen = on\n"
      "  display.window_size=1600x900  \n"
      "display.vsync = off\n"
      "display.frame_cap = none\n"
      "graphics.render_scale = 75\n"
      "graphics.shadows = off\n"
      "graphics.antialiasing = 4\n"
      "graphics.draw_distance = preset\n"
      "ui.scale = 120\n"
      "camera.landing_kick = off\n"
      "keys.gas = g, up\n"
      "pad.brake = left trigger\n",
      &b);
  // The streamed part is evaluated only when the check fails, so front() is not called on the
  // empty list of a passing run.
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  const engine::PlayerSettings& s = r.settings;
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(s.windowWidth, 1600);
  EXPECT_EQ(s.windowHeight, 900);
  EXPECT_FALSE(s.vsync);
  // A cap of "none" is stored as 0, the same value the frame pacer takes as no cap.
  EXPECT_EQ(s.frameCapHz, 0);
  // Percentages become fractions: 75 gives 0.75, which a float holds exactly, so plain equality
  // works here. 120 gives 1.2, which it can't hold exactly, hence the tolerant comparison for the
  // UI scale.
  EXPECT_EQ(s.detail.renderScale, 0.75f);
  EXPECT_EQ(s.detail.shadows, false);
  EXPECT_EQ(s.detail.msaaSamples, 4);
  // The word "preset" leaves the optional empty instead of storing a number.
  EXPECT_FALSE(s.detail.drawDistance.has_value());
  EXPECT_FLOAT_EQ(s.uiScale, 1.2f);
  EXPECT_FALSE(s.cameraKick);
  // A keys line replaces the whole list and keeps the written order: G comes first, and the
  // default W is gone.
  EXPECT_EQ(b.find("gas")->keys, (std::vector<Key>{Key::G, Key::Up}));
  EXPECT_EQ(b.find("brake")->pad, std::vector<PadControl>{PadControl::of(engine::GamepadAxis::LeftTrigger)});
}

// Every case must give exactly one problem and leave both the settings and the bindings at their
// defaults, so a line is taken whole or not at all.
TEST(SettingsFile, EachBadLineIsReportedWithItsLineAndKeepsTheDefault) {
  struct Case {
    const char* line;
    const char* problem;  // what the report says after "settings.ini:2: "
  };
  // Some cases have a good part that must not slip through: in "up, warp" the first key is valid,
  // yet the bindings stay as they were. The scale of 999999999999 doesn't fit in 32 bits and must
  // be reported like any other wrong number, not wrapped into range.
  const Case cases[] = {
      {"fullscreen", "no '=' in the line"},
      {"= on", "no key before '='"},
      {"display fullscreen = on", "bad key 'display fullscreen'"},
      {"display.fullscreen = maybe", "display.fullscreen: expected on or off; the default stays"},
      {"display.window_size = 1280", "display.window_size: expected WIDTHxHEIGHT"},
      {"display.window_size = 100x100", "display.window_size: window size must be within"},
      {"display.frame_cap = 75", "display.frame_cap: expected 30, 60, 120 or none"},
      {"graphics.render_scale = 20", "graphics.render_scale: expected preset or a percentage 50..100"},
      {"graphics.antialiasing = 3", "graphics.antialiasing: expected preset, off, 2 or 4"},
      {"ui.scale = 999999999999", "ui.scale: expected 100, 110 or 120"},
      {"display.colour = blue", "display.colour: unknown setting, ignored"},
      {"keys.fly = f", "keys.fly: unknown action 'fly'"},
      {"keys.gas = up, warp", "keys.gas: unknown key 'warp'"},
      {"keys.gas = s", "keys.gas: already used by 'brake'; the default stays"},
      {"pad.gas = trigger", "pad.gas: unknown pad control 'trigger'"},
  };
  // New bindings for each case, so that nothing one line does can carry over to the next.
  for (const Case& c : cases) {
    engine::InputBindings b = drivingLike();
    // The comment in front puts the tested line second, which shows that skipped lines still count
    // towards the reported number.
    const engine::ReadSettings r = read(std::string("# first\n") + c.line + "\n", &b);
    ASSERT_EQ(r.problems.size(), 1u) << c.line;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The table may therefore hold just the beginning of a long message.
    EXPECT_EQ(r.problems[0].rfind(std::string("settings.ini:2: ") + c.problem, 0), 0u)
        << c.line << " gave: " << r.problems[0];
    EXPECT_EQ(r.settings, engine::PlayerSettings{}) << c.line;
    EXPECT_TRUE(b.isDefault()) << c.line;
  }
}

TEST(SettingsFile, ARepeatedKeyCountsOnceAndIsReported) {
  const engine::ReadSettings r = read("display.vsync = off\ndisplay.vsync = on\n");
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("settings.ini:1: 'display.vsync' is set again on line 2"), std::string::npos);
  EXPECT_TRUE(r.settings.vsync);
}

// Keys swapped between two actions load whichever comes first in the file.
TEST(SettingsFile, KeysSwappedBetweenActionsLoadWholeAndEverythingWrittenReadsBack) {
  engine::InputBindings b = drivingLike();
  // Taken alone, the first line would clash with the brake's default S, as the "keys.gas = s" case
  // above does. It is valid here because the second line gives the brake W, so clashes have to be
  // judged against the file as a whole.
  const engine::ReadSettings swapped = read("keys.gas = s\nkeys.brake = w\n", &b);
  EXPECT_TRUE(swapped.problems.empty());
  EXPECT_EQ(b.find("gas")->keys, std::vector<Key>{Key::S});

  engine::PlayerSettings s;
  s.fullscreen = true;
  s.frameCapHz = 120;
  s.detail.drawDistance = 600;
  s.detail.shadows = true;
  // The scale is read as a percentage, so 1.1 has to survive the trip through 110 and come back
  // equal to the same float for the whole-struct comparison below to hold.
  s.uiScale = 1.1f;
  const std::string text = engine::formatSettings(engine::settingsEntries(s, &b), "header");
  // Starting again from the defaults means the swapped keys can come only from the written text.
  engine::InputBindings again = drivingLike();
  const engine::ReadSettings back = read(text, &again);
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.settings, s);
  EXPECT_EQ(again.find("gas")->keys, b.find("gas")->keys);
  EXPECT_EQ(again.find("brake")->keys, b.find("brake")->keys);
}

// Gives each test a folder of its own under the system's temporary one. The settings file sits one
// level deeper, in a folder that doesn't exist at the start, so the store has to create it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("skyramp_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same name may have left; an old settings
    // file would break the checks that nothing has been written yet.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Gives an empty string when the file can't be opened, so a missing file shows up as a failed
  // search for the expected line.
  std::string contents() const {
    std::ifstream in(file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path file() const { return dir_ / "skyramp" / "settings.ini"; }
  std::filesystem::path dir_;
};

TEST_F(SettingsStoreTest, WritesOnlyOnChangeAndKeepsLinesOfANewerGame) {
  engine::log::CaptureSink log;
  engine::InputBindings b = drivingLike();
  {
    // The inner scope ends this store before the file is edited by hand and read by a second one.
    engine::SettingsStore store(file(), &b);
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing changed, nothing written";
    // Vsync is on by default, so this change sets the value it already has and must not cause a
    // write. The next one really differs and is written before change() returns.
    store.change([](engine::PlayerSettings& s) { s.vsync = true; });
    EXPECT_FALSE(std::filesystem::exists(file()));
    store.change([](engine::PlayerSettings& s) { s.vsync = false; });
    ASSERT_TRUE(std::filesystem::exists(file())) << "the folder is made as needed";
  }
  EXPECT_NE(contents().find("display.vsync = off\n"), std::string::npos);
  EXPECT_EQ(log.errorCount(), 0);
  {
    // Appends a setting this game doesn't know, as a newer one might have written.
    std::ofstream out(file(), std::ios::app);
    out << "display.hdr = on\n";
  }
  engine::SettingsStore again(file(), &b);
  EXPECT_FALSE(again.settings().vsync);
  EXPECT_TRUE(log.contains("display.hdr: unknown setting, ignored"));
  // Slots count from 0, so slot 1 replaces W and leaves Up in place, giving "up, g" in the file.
  // An empty result means the key was free to take.
  ASSERT_FALSE(b.bindKey("gas", 1, Key::G).has_value());
  // The bindings were changed directly and not through change(), so the store has to be told to
  // write them.
  again.saveBindings();
  EXPECT_NE(contents().find("keys.gas = up, g\n"), std::string::npos);
  EXPECT_NE(contents().find("display.hdr = on\n"), std::string::npos) << "kept for the game that knows it";
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path()))
    EXPECT_EQ(entry.path().filename(), "settings.ini") << "no half-written file left beside it";
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadGivesTheDefaultsAndOneErrorLine) {
  engine::log::CaptureSink log;
  std::filesystem::create_directories(file());  // a folder where the file should be
  engine::SettingsStore store(file(), nullptr);
  EXPECT_EQ(store.settings(), engine::PlayerSettings{});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::log::Level::Warning);
  EXPECT_TRUE(log.contains("not a regular file"));
}

TEST(SettingsPath, FollowsTheConfigFolderOfTheDesktop) {
  // The pointer from getenv may go stale once setenv runs, so the text is copied first. After that
  // the pointer serves only to tell "was set" from "was not set".
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(engine::defaultSettingsPath(), std::filesystem::path("/tmp/cfg/skyramp/settings.ini"));
  ::setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
  const char* home = std::getenv("HOME");
  // A relative config folder is ignored in favour of .config under the home folder. That can be
  // checked only where HOME is an absolute path.
  if (home != nullptr && *home == '/') {
    EXPECT_EQ(engine::defaultSettingsPath(), std::filesystem::path(home) / ".config" / "skyramp" / "settings.ini");
  }
  if (saved) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
