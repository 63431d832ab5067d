// Log levels decide where a line shows; the log file keeps the last few runs, each capped.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "support/scratch_folder.h"
#include "engine/core/log_file.h"

namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::log::LogFile;

using Scratch = testsupport::ScratchFolder;

// A file that cannot be opened reads as an empty string. A search for expected text then fails,
// but a check that some text is absent would pass, so pair it with one that finds something.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Puts the stderr level back however a test ends.
struct StderrLevel {
  // The old level is saved in the initialiser list, before the body changes it. Swapping the two
  // would save the new level and restore nothing.
  explicit StderrLevel(Level level) : saved(engine::log::stderrLevel()) { engine::log::setStderrLevel(level); }
  ~StderrLevel() { engine::log::setStderrLevel(saved); }
  Level saved;
};

// The expected stderr texts below depend on this order, from most to least severe.
void writeOneOfEach() {
  engine::log::error("e-line");
  engine::log::warning("w-line");
  engine::log::info("i-line");
  engine::log::debug("d-line");
}

TEST(LogLevels, StderrShowsTheLevelsAtOrAboveItsThresholdAndCaptureKeepsAll) {
  struct Case {
    Level threshold;
    const char* expected;
  };
  // Errors and warnings carry their level as a prefix on stderr, while info and debug lines appear
  // bare.
  const Case cases[] = {
      {Level::Warning, "error: e-line\nwarning: w-line\n"},  // the default
      {Level::Error, "error: e-line\n"},                     // --quiet
      {Level::Debug, "error: e-line\nwarning: w-line\ni-line\nd-line\n"},  // --verbose
  };
  for (const Case& c : cases) {
    const StderrLevel level(c.threshold);
    // With quiet off the sink records lines and still lets them reach stderr, so both sides can be
    // checked in one pass.
    const engine::log::CaptureSink sink(/*quiet=*/false);
    testing::internal::CaptureStderr();
    writeOneOfEach();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected) << engine::log::levelName(c.threshold);
    // All four lines are captured at each threshold, since the threshold applies to stderr alone.
    // The warning does not add to errorCount, which stays at 1.
    ASSERT_EQ(sink.lines().size(), 4u);
    EXPECT_EQ(sink.lines()[1].level, Level::Warning);
    EXPECT_EQ(sink.errorCount(), 1);
  }
  EXPECT_EQ(engine::log::levelNamed("warning"), Level::Warning);
  EXPECT_EQ(engine::log::levelNamed("loud"), std::nullopt);
}

TEST(LogFile, KeepsTheLastRunsAndOnlyTheLinesAtItsLevel) {
  const Scratch scratch;
  // Neither state nor game exists yet, so opening the log has to create both folders.
  const fs::path path = scratch.path / "state" / "game" / "game.log";
  // Each pass is one run, and its file closes at the end of the pass. After four, game.log holds
  // run 4, .1 holds run 3 and .2 holds run 2, while run 1 has been dropped.
  for (int run = 1; run <= 4; ++run) {
    std::string error;
    const auto file = LogFile::open(path, Level::Info, error);
    ASSERT_NE(file, nullptr) << error;
    const engine::log::CaptureSink quiet;
    engine::log::info("run " + std::to_string(run));
    engine::log::debug("chatter");
  }
  const std::string current = readAll(path);
  EXPECT_NE(current.find(" info run 4\n"), std::string::npos) << current;
  EXPECT_EQ(current.find("chatter"), std::string::npos) << current;
  EXPECT_NE(readAll(path.string() + ".1").find("run 3"), std::string::npos);
  EXPECT_NE(readAll(path.string() + ".2").find("run 2"), std::string::npos);
  EXPECT_FALSE(fs::exists(path.string() + ".3"));
  // Lines after the file is closed go nowhere near it.
  engine::log::CaptureSink quiet;
  // The last LogFile was destroyed when the loop ended, so no log file is open when this line is
  // logged.
  engine::log::error("after the run");
  EXPECT_EQ(readAll(path).find("after the run"), std::string::npos);
}

TEST(LogFile, ARunawayRunStopsAtTheCapWithOneNote) {
  const Scratch scratch;
  const fs::path path = scratch.path / "game.log";
  std::string error;
  {
    // The inner scope closes the file before it is read back.
    const auto file = LogFile::open(path, Level::Info, error);
    ASSERT_NE(file, nullptr) << error;
    const engine::log::CaptureSink quiet;
    const std::string line(200, 'x');
    // The count covers message bytes alone, so twice the cap is offered even before whatever the
    // file adds to each line.
    for (size_t written = 0; written < 2 * LogFile::kMaxBytes; written += line.size()) engine::log::info(line);
  }
  const std::string text = readAll(path);
  // The 100 bytes of slack leave room for the closing note, which takes 42 bytes with its newline.
  // As the text must end with that note, nothing may be written after it.
  EXPECT_LE(text.size(), LogFile::kMaxBytes + 100);
  EXPECT_TRUE(text.ends_with("(log file full: later lines are not kept)\n"));
}

TEST(LogFile, ALinkPlantedAtItsNameIsMovedAsideNotWrittenThrough) {
  const Scratch scratch;
  const fs::path target = scratch.path / "precious.txt";
  std::ofstream(target) << "keep me";
  const fs::path path = scratch.path / "game.log";
  // Opening this name for writing in the ordinary way would follow the link and change
  // precious.txt.
  fs::create_symlink(target, path);
  std::string error;
  {
    const auto file = LogFile::open(path, Level::Info, error);
    ASSERT_NE(file, nullptr) << error;
    const engine::log::CaptureSink quiet;
    engine::log::info("a line");
  }
  EXPECT_EQ(readAll(target), "keep me");
  // is_symlink does not follow links, so this shows that the name now belongs to something other
  // than the planted link.
  EXPECT_FALSE(fs::is_symlink(path));
}

TEST(LogFile, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
  const Scratch scratch;
  // A regular file stands where the log's parent folder would have to be, so creating that folder
  // must fail. The error has to mention the path that caused it.
  std::ofstream(scratch.path / "plain") << "a file, not a folder";
  std::string error;
  EXPECT_EQ(LogFile::open(scratch.path / "plain" / "game.log", Level::Info, error), nullptr);
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

TEST(LogFile, DefaultPathFollowsTheStateHome) {
  struct Case {
    const char* stateHome;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/s", "/h", "/s/game/game.log"},
      {nullptr, "/h", "/h/.local/state/game/game.log"},
      {"relative", "/h", "/h/.local/state/game/game.log"},  // XDG asks for absolute paths
      {"", "", ""},                                           // nowhere to keep it
  };
  // The values are copied into strings because the pointers from getenv may not survive the setenv
  // calls below.
  const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  // An empty savedState could mean unset or set to nothing, so this flag records which it was.
  const bool hadState = std::getenv("XDG_STATE_HOME") != nullptr;
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.stateHome) setenv("XDG_STATE_HOME", c.stateHome, 1); else unsetenv("XDG_STATE_HOME");
    setenv("HOME", c.home, 1);
    // EXPECT lets the loop go on after a mismatch, so the restoring lines below are still reached.
    // An ASSERT would return early and leave the changed variables to later tests.
    EXPECT_EQ(engine::log::defaultLogPath("game"), fs::path(c.expected)) << (c.stateHome ? c.stateHome : "(unset)");
  }
  if (hadState) setenv("XDG_STATE_HOME", savedState.c_str(), 1); else unsetenv("XDG_STATE_HOME");
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
