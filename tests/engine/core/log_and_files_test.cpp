// Log lines stay single lines; outside files are read only when they are regular and small; a file
// is replaced whole without ever writing through what was planted beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "support/scratch_folder.h"
#include "engine/core/regular_file.h"

namespace {

namespace fs = std::filesystem;

// Each control character must come out as visible text. Newline, carriage return and tab become a
// backslash and a letter, and the bytes 0x01 and 0x7f become \x01 and \x7f. The percent sign in
// the second check passes through unchanged.
TEST(Log, ControlCharactersAreEscapedSoALineCannotBeForged) {
  EXPECT_EQ(engine::log::escapeControls("a\nerror: b\r\tc\x01\x7f"), "a\\nerror: b\\r\\tc\\x01\\x7f");
  EXPECT_EQ(engine::log::escapeControls("plain text, 100% fine"), "plain text, 100% fine");
  // The sink has to exist before the error is logged to catch it. One call must give one captured
  // line even though its text holds a newline.
  const engine::log::CaptureSink log;
  engine::log::error("refused 'x\ny'");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "refused 'x\\ny'");
}

using Scratch = testsupport::ScratchFolder;

TEST(RegularFile, OnlyARegularFileWithinItsLimitIsRead) {
  const Scratch s;
  std::ofstream(s.path / "small.json") << "{}";
  std::ofstream(s.path / "big.json") << std::string(2000, 'x');
  fs::create_directory(s.path / "folder");
  // Nothing ever opens the other end of this FIFO, so a reader that opened it in the ordinary
  // blocking way would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((s.path / "fifo").c_str(), 0600), 0);
  // /dev/zero has no end, so its type has to be refused before reading. The link beside it to
  // small.json is accepted, which shows that links are followed and it is what they lead to that
  // is judged.
  fs::create_symlink("/dev/zero", s.path / "zero");
  fs::create_symlink(s.path / "small.json", s.path / "link.json");
  struct Case {
    const char* name;
    const char* problem;  // empty: read
  };
  // The limit passed below is 1024 bytes, so the 2000 bytes of big.json are over it and the 2
  // bytes of small.json are well within it.
  const Case cases[] = {{"small.json", ""},
                        {"link.json", ""},
                        {"big.json", "larger than 1 KiB"},
                        {"folder", "not a regular file (a folder)"},
                        {"fifo", "not a regular file (a FIFO)"},
                        {"zero", "not a regular file (a character device)"},
                        {"missing", "cannot be opened: No such file or directory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    const auto text = engine::readRegularFile(s.path / c.name, 1024, problem);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(text.has_value(), std::string(c.problem).empty());
    // A refused file has no text, so the fallback makes this check pass for it. A file that was
    // read must hold exactly "{}".
    EXPECT_EQ(text.value_or("{}"), "{}");
    const auto statProblem = engine::regularFileProblem(s.path / c.name, 1024);
    // The two functions differ on a missing file: reading it reports that it cannot be opened,
    // while regularFileProblem finds nothing to object to.
    const bool fine = std::string(c.name) == "missing" || std::string(c.problem).empty();
    EXPECT_EQ(statProblem.value_or(""), fine ? "" : c.problem);
  }
}

// Whatever sits at the names a writer might pick for its temporary file (a link to a file
// elsewhere, a dangling link, an empty folder, a FIFO) is neither written through, removed nor
// waited on, and the target still gets its bytes.
TEST(ReplaceFile, WritesNeverFollowOrRemoveWhatWasPlantedBesideTheTarget) {
  const Scratch s;
  const fs::path target = s.path / "ghost.bin";
  const fs::path victim = s.path / "victim.txt";
  std::ofstream(victim) << "keep me";
  using Plant = void (*)(const fs::path& at, const fs::path& victim);
  struct Case {
    const char* name;
    Plant plant;
  };
  const Case cases[] = {
      {"link", [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); }},
      {"dangling link", [](const fs::path& at, const fs::path& v) { fs::create_symlink(v.string() + "-none", at); }},
      {"empty folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"fifo", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both names are occupied at once, so falling back from one to the other does not help the
    // writer.
    for (const char* suffix : {".part", ".tmp"}) c.plant(target.string() + suffix, victim);
    std::string error;
    ASSERT_TRUE(engine::replaceFile(target, std::string("run-") + c.name, error)) << error;
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("run-") + c.name);
    std::ifstream v(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "keep me");
    for (const char* suffix : {".part", ".tmp"}) {
      std::error_code ec;
      // symlink_status looks at the link itself. Following it would report the dangling link as
      // absent although it is still there.
      EXPECT_TRUE(fs::exists(fs::symlink_status(target.string() + suffix, ec))) << suffix << " was removed";
      // The names are freed for the next case, whose plant could not be created over an existing
      // entry.
      fs::remove(target.string() + suffix, ec);
    }
  }
  // Only the target and the planted victim remain: no temporary file is left behind.
  std::size_t files = 0;
  // Each unexpected entry adds one. That includes victim.txt-none, which would appear if a write
  // had gone through the dangling link.
  for (const auto& entry : fs::directory_iterator(s.path)) files += entry.path() != target && entry.path() != victim;
  EXPECT_EQ(files, 0u);
}

TEST(ReplaceFile, AFailedWriteNamesTheFileAndLeavesTheOldOne) {
  const Scratch s;
  std::string error;
  EXPECT_FALSE(engine::replaceFile(s.path / "no-folder" / "x.bin", "x", error));
  EXPECT_EQ(error, "cannot write '" + (s.path / "no-folder" / "x.bin").string() + "': No such file or directory");
  // Root ignores the permission bits used below, so the rest would not fail as expected. The
  // checks above have already run by then.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path target = s.path / "x.bin";
  ASSERT_TRUE(engine::replaceFile(target, "old", error));
  // The folder loses its write permission but x.bin keeps its own, so what fails is adding or
  // renaming an entry in the folder.
  fs::permissions(s.path, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(engine::replaceFile(target, "new", error));
  // Write permission returns before any check can end the test, so the folder's entries can be
  // deleted again.
  fs::permissions(s.path, fs::perms::owner_all);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

}  // namespace
