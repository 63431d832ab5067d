// What keeps a profile safe before it is even read: one game per profile, and paths that are no
// profile file at all.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using prefs_test::readFile;
using prefs_test::TempFolder;

// A second process that opens the profile, says so through a pipe and then waits to be killed.
pid_t holdProfileInChild(const fs::path& file) {
  // Any failure ends as -1. If fork fails, no child holds the write end, so the read below returns
  // 0 and the result is not ok.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    PrefStore store = PrefStore::open(file);
    // Set before the ready byte is sent, so the parent can rely on 15000 being in the file once
    // this function returns.
    store.setInt("earn", 15000);
    const char ready = store.inUseElsewhere() ? 'n' : 'y';
    if (write(fds[1], &ready, 1) != 1) _exit(1);
    // Keeps the store alive, and the profile held, until the signal arrives. The child never
    // returns into the test.
    for (;;) pause();
  }
  // The parent has to close its own write end. Otherwise a child that died early would leave the
  // read below waiting for ever.
  close(fds[1]);
  char ready = 0;
  const bool ok = read(fds[0], &ready, 1) == 1 && ready == 'y';
  close(fds[0]);
  return ok ? pid : -1;
}

TEST(ProfileGuard, ASecondGameLeavesAHeldProfileUntouchedAndAKilledOneHoldsNothing) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  { PrefStore(PrefStore::open(file)).setInt("earn", 10000); }
  const pid_t holder = holdProfileInChild(file);
  ASSERT_GT(holder, 0);
  // The holder is idle by now, so any difference found later must come from the second store.
  const std::string before = readFile(file);
  {
    const engine::log::CaptureSink log;
    PrefStore second = PrefStore::open(file);
    EXPECT_TRUE(second.inUseElsewhere());
    EXPECT_FALSE(second.persistent());
    EXPECT_FALSE(second.hasKey("earn")) << "a second game must not play on a copy of the profile";
    // Must stay in the second store's memory: the file is compared byte for byte afterwards.
    second.setInt("earn", 7000);
    EXPECT_EQ(log.errorCount(), 0) << "the game says so, not the store";
  }
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(prefs_test::storedValue(file, "earn"), "15000");

  // The holder dies without closing anything: its lock goes with it.
  kill(holder, SIGKILL);
  // Waiting makes sure that the process is really gone. kill only sends the signal, and opening at
  // once could still find the profile held.
  waitpid(holder, nullptr, 0);
  const engine::log::CaptureSink log;
  const PrefStore next = PrefStore::open(file);
  EXPECT_FALSE(next.inUseElsewhere());
  EXPECT_TRUE(next.persistent());
  EXPECT_EQ(next.getInt("earn"), 15000);
  EXPECT_EQ(log.errorCount(), 0);
}

// Something at the profile's path, or beside it, that must not be opened as a profile.
struct NotAFile {
  const char* name;
  void (*make)(const fs::path& file);
  const char* problem;
};

TEST(ProfileGuard, APathThatIsNoRegularFileOrTooLargePlaysInMemoryWithoutHanging) {
  // Opening a FIFO with nobody at the other end can block, and reading /dev/zero never comes to an
  // end, so such paths have to be recognised before they are read. In the last case the profile
  // itself is absent and only its "-wal" neighbour is wrong.
  const std::vector<NotAFile> cases{
      {"FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "a FIFO"},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, "a folder"},
      {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "a character device"},
      {"huge file",
       [](const fs::path& f) {
         prefs_test::writeFile(f, "");
         // One byte over the limit, to test the boundary. Growing the file this way spares the
         // test from writing out the contents.
         fs::resize_file(f, engine::kMaxProfileBytes + 1);
       },
       "larger than 64 MiB"},
      {"FIFO as its journal",
       [](const fs::path& f) { ASSERT_EQ(mkfifo((f.string() + "-wal").c_str(), 0600), 0); },
       "profile.db-wal: not a regular file (a FIFO)"},
  };
  for (const NotAFile& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const fs::path file = folder / "profile.db";
    c.make(file);
    const engine::log::CaptureSink log;
    PrefStore store = PrefStore::open(file);
    // The set comes after the failed open and must not add a second error line to the one checked
    // below.
    store.setInt("earn", 5);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.getInt("earn"), 5);
    ASSERT_EQ(log.errorCount(), 1);
    const std::string& line = log.lines()[0].text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    EXPECT_NE(line.find("memory only"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(folder / "profile.db.corrupt-1")) << "what is not a file is never moved aside";
  }
}

}  // namespace
