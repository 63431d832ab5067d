// A save that fails for a while (a full disk, another program holding the file's write lock)
// loses nothing: the store keeps what it could not save and lands it once the file takes it.
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using prefs_test::runInChild;
using prefs_test::storedValue;
using prefs_test::TempFolder;

// What the store does while the file refuses writes and after: a batch (a purchase), lone sets
// and a later batch all wait in memory, then reach the file together with one line each way.
std::string playThroughAFault(PrefStore& store, const fs::path& file, const std::function<void()>& endFault) {
  const engine::log::CaptureSink log;
  {
    const PrefStore::Batch purchase = store.batch();
    store.setInt("earn", 500);
    store.setInt("UnlockVehical1", 1);
    // Enough that the group needs new pages of the journal.
    for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, 'y'));
  }
  store.setInt("earn", 700);
  { const PrefStore::Batch frame = store.batch(); store.setInt("Score", 42); }
  std::string problems;
  if (!store.savingFails()) problems += "does not say saving fails; ";
  if (log.errorCount() != 1) problems += "expected one error line, got " + std::to_string(log.errorCount()) + "; ";
  if (!log.contains(file.string())) problems += "error line does not name the file; ";
  if (store.getInt("earn") != 700 || store.getInt("UnlockVehical1") != 1 || store.getInt("Score") != 42)
    problems += "values lost from memory; ";
  if (storedValue(file, "earn") != "200") problems += "the file changed while it failed; ";
  endFault();
  if (!store.saveUnsavedNow()) problems += "still cannot save once the fault is gone; ";
  if (store.savingFails()) problems += "still says saving fails; ";
  if (log.errorCount() != 1 || !log.contains("saved again")) problems += "no single line when saving works again; ";
  if (storedValue(file, "earn") != "700" || storedValue(file, "UnlockVehical1") != "1" ||
      storedValue(file, "Score") != "42" || storedValue(file, "key199") != std::string(100, 'y'))
    problems += "the file did not get every value; ";
  return problems;
}

TEST(PrefSaveRetry, ADiskFullForAWhileLosesNothingOnceThereIsRoomAgain) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  EXPECT_EQ(runInChild([&] {
              PrefStore store = PrefStore::open(file);
              store.setInt("earn", 200);
              signal(SIGXFSZ, SIG_IGN);
              // No file may grow by a byte until the limit is lifted again.
              rlimit limit{1, RLIM_INFINITY};
              if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
              return playThroughAFault(store, file, [&] {
                limit.rlim_cur = RLIM_INFINITY;
                setrlimit(RLIMIT_FSIZE, &limit);
              });
            }),
            "");
  EXPECT_EQ(PrefStore::open(file).getInt("earn"), 700);
}

TEST(PrefSaveRetry, AnotherProgramHoldingTheWriteLockOnlyDelaysTheSave) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  PrefStore store = PrefStore::open(file);
  store.setInt("earn", 200);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(playThroughAFault(store, file, [&] { sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr); }), "");
  sqlite3_close(other);
}

// The game ends while another program still holds the write lock for a moment: the last values
// wait for it rather than being given up.
TEST(PrefSaveRetry, AStoreEndingWhileTheFileIsBusyWaitsAMomentForIt) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  sqlite3* other = nullptr;
  std::thread release;
  {
    PrefStore store = PrefStore::open(file);
    store.setInt("earn", 200);
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("earn", 700);
    EXPECT_TRUE(store.savingFails());
    release = std::thread([other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
  }
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(storedValue(file, "earn"), "700");
}

// A real small disk filled to the last byte and then freed (mounting needs root).
TEST(PrefSaveRetry, AFullFileSystemThatIsFreedLaterGetsEveryValue) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const TempFolder folder;
  const fs::path disk = folder / "disk";
  fs::create_directory(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  const fs::path file = disk / "profile.db";
  std::string problems;
  {
    PrefStore store = PrefStore::open(file);
    store.setInt("earn", 200);
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    problems = playThroughAFault(store, file, [&] { fs::remove(disk / "filler"); });
  }
  umount2(disk.c_str(), MNT_DETACH);
  EXPECT_EQ(problems, "");
}

// Counts tries and fails until told otherwise.
class FlakyBackend final : public engine::PrefBackend {
 public:
  explicit FlakyBackend(std::shared_ptr<int> tries, std::shared_ptr<bool> failing)
      : tries_(std::move(tries)), failing_(std::move(failing)) {}
  bool save(std::string_view, const engine::PrefValue&) override { return !*failing_; }
  bool begin() override {
    ++*tries_;
    return !*failing_;
  }
  std::string problem() const override { return "profile test: disk full"; }
  bool persistent() const override { return true; }

 private:
  std::shared_ptr<int> tries_;
  std::shared_ptr<bool> failing_;
};

// Frames keep coming while saving fails: the file is not hammered every frame, and the values
// a store still holds unsaved when it ends get one last try.
TEST(PrefSaveRetry, TriesAreSpacedOutAndTheLastOneComesAsTheStoreEnds) {
  auto tries = std::make_shared<int>(0);
  auto failing = std::make_shared<bool>(true);
  const engine::log::CaptureSink log;
  {
    PrefStore store(std::make_unique<FlakyBackend>(tries, failing));
    for (int frame = 0; frame < 100; ++frame) {
      const PrefStore::Batch batch = store.batch();
      store.setInt("earn", frame);
    }
    EXPECT_EQ(*tries, 1) << "a hundred quick frames fall inside the first wait";
    EXPECT_TRUE(store.savingFails());
    *failing = false;
    *tries = 0;
  }
  EXPECT_EQ(*tries, 1);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains("saved again"));
}

}  // namespace
