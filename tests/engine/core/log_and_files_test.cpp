// Log lines stay single lines; outside files are read only when they are regular and small.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace {

namespace fs = std::filesystem;

TEST(Log, ControlCharactersAreEscapedSoALineCannotBeForged) {
  // Newline, return and tab get their short names; the other control characters, 0x7f included,
  // become \x and two hex digits.
  EXPECT_EQ(engine::log::escapeControls("a\nerror: b\r\tc\x01\x7f"), "a\\nerror: b\\r\\tc\\x01\\x7f");
  EXPECT_EQ(engine::log::escapeControls("plain text, 100% fine"), "plain text, 100% fine");
  const engine::log::CaptureSink log;
  engine::log::error("refused 'x\ny'");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "refused 'x\\ny'");
}

// A temporary folder of its own for one test, removed with all its contents when the object goes.
struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "skyramp-files-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string. Without
    // a folder nothing here can run, hence the abort.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which matters in a destructor.
    // Symlinks are removed themselves and not followed, so /dev/zero is left alone.
    fs::remove_all(path, ec);
  }
  fs::path path;
};

TEST(RegularFile, OnlyARegularFileWithinItsLimitIsRead) {
  const Scratch s;
  std::ofstream(s.path / "small.json") << "{}";
  std::ofstream(s.path / "big.json") << std::string(2000, 'x');
  fs::create_directory(s.path / "folder");
  // A plain blocking open of a FIFO for reading waits for a writer, and /dev/zero has no end, so a
  // reader without the checks could hang here.
  ASSERT_EQ(mkfifo((s.path / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", s.path / "zero");
  fs::create_symlink(s.path / "small.json", s.path / "link.json");
  struct Case {
    const char* name;
    const char* problem;  // empty: read
  };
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
    // The readable files hold "{}" and a refused one falls back to the same text, so one check
    // covers both.
    EXPECT_EQ(text.value_or("{}"), "{}");
    const auto statProblem = engine::regularFileProblem(s.path / c.name, 1024);
    // The check without reading reports nothing for a missing file; the read above does.
    const bool fine = std::string(c.name) == "missing" || std::string(c.problem).empty();
    EXPECT_EQ(statProblem.value_or(""), fine ? "" : c.problem);
  }
}

}  // namespace
