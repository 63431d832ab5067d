// Grouped saves: what a batch shows, what reaches the backend and the file, and when.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using prefs_test::runInChild;
using prefs_test::TempFolder;

// Writes down every call the store makes, as "begin", "save KEY" and "commit".
class RecordingBackend final : public engine::PrefBackend {
 public:
  // The call list is shared because the store takes ownership of the backend; the test keeps its
  // own pointer to read what was recorded.
  explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
  bool save(std::string_view key, const engine::PrefValue&) override {
    calls_->push_back("save " + std::string(key));
    return true;
  }
  bool begin() override {
    calls_->push_back("begin");
    return true;
  }
  bool commit() override {
    calls_->push_back("commit");
    return true;
  }
  bool persistent() const override { return true; }

 private:
  std::shared_ptr<std::vector<std::string>> calls_;
};

using Calls = std::vector<std::string>;

TEST(PrefBatch, NestedBatchesSaveEachChangedKeyOnceInOneGroupWhenTheOutermostEnds) {
  auto calls = std::make_shared<Calls>();
  // The second argument seeds the store's values. They count as already saved, so only a later
  // change to earn shows up in the recorded calls.
  PrefStore store(std::make_unique<RecordingBackend>(calls), {{"earn", std::int32_t{500}}});
  {
    // A batch lasts as long as its object. It has to be a named variable, since a temporary would
    // end at the semicolon and the sets after it would be saved one by one.
    const PrefStore::Batch outer = store.batch();
    store.setInt("UnlockVehical3", 1);
    {
      const PrefStore::Batch inner = store.batch();
      store.setInt("earn", 300);
      store.setString("speedText3", "250 - 260");
    }
    EXPECT_TRUE(calls->empty()) << "an inner batch saves nothing";
    store.setInt("earn", 200);               // set again: saved once, with its last value
    store.setInt("UnlockVehical3", 1);       // unchanged: nothing more to save
    store.setFloat("SpeedFillBar3", 0.65f);
    EXPECT_EQ(store.getInt("earn"), 200);
    EXPECT_EQ(store.getInt("UnlockVehical3"), 1);
    EXPECT_EQ(store.getString("speedText3"), "250 - 260");
    EXPECT_TRUE(store.hasKey("SpeedFillBar3"));
    EXPECT_TRUE(calls->empty());
  }
  // Keys are saved in the order they first changed, not the order of their last set. earn was set
  // to 300 and then again to 200 after speedText3, yet it keeps second place and is written once,
  // as 200.
  EXPECT_EQ(*calls, (Calls{"begin", "save UnlockVehical3", "save earn", "save speedText3", "save SpeedFillBar3",
                           "commit"}));

  // The list is cleared so that the next checks see only new calls. Of the two batches that
  // follow, one sets nothing and the other sets earn to the 200 it already holds, which is no
  // change.
  calls->clear();
  { const PrefStore::Batch idle = store.batch(); }
  { const PrefStore::Batch unchanged = store.batch(); store.setInt("earn", 200); }
  EXPECT_TRUE(calls->empty()) << "a batch that changes nothing touches no backend";

  store.setInt("earn", 100);  // outside a batch: saved at once, on its own
  EXPECT_EQ(*calls, (Calls{"save earn"}));
}

// What a frame changed before it is shown is saved then; the rest of the frame at its end.
TEST(PrefBatch, SavingSoFarCommitsTheChangesUpToThenAndTheBatchGoesOn) {
  // Clearing the list after each check makes every expectation below cover just one group.
  auto calls = std::make_shared<Calls>();
  PrefStore store(std::make_unique<RecordingBackend>(calls));
  store.saveBatchSoFar();
  EXPECT_TRUE(calls->empty()) << "outside a batch there is nothing to save";
  {
    const PrefStore::Batch frame = store.batch();
    store.setInt("earn", 5100);
    store.setInt("Score", 120);
    store.saveBatchSoFar();
    EXPECT_EQ(*calls, (Calls{"begin", "save earn", "save Score", "commit"}));
    calls->clear();
    store.setInt("earn", 5200);
    store.saveBatchSoFar();
    store.setInt("TotalStars", 3);
    // TotalStars was set after the second save, so it is absent here and waits for the end of the
    // batch. Score is absent too, as it was saved in the first group and has not changed since.
    EXPECT_EQ(*calls, (Calls{"begin", "save earn", "commit"}));
    calls->clear();
  }
  EXPECT_EQ(*calls, (Calls{"begin", "save TotalStars", "commit"}));
}

TEST(PrefBatch, TheFileGetsABatchWholeWhenItEnds) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  const engine::log::CaptureSink log;
  PrefStore store = PrefStore::open(file);
  // Set outside a batch, so 9000 is in the file at once and serves as the old value that must
  // still be there while the batch is open.
  store.setInt("earn", 9000);
  {
    const PrefStore::Batch batch = store.batch();
    store.setInt("UnlockVehical1", 1);
    store.setInt("CivicUnlock", 1);
    store.setInt("earn", 6000);
    store.setFloat("earn", 6000.5f);  // a new type too
    store.setString("CarColor1", "#2F6DB5");
    // This reads the file itself, while the store already answers with the new value from memory.
    EXPECT_EQ(prefs_test::storedValue(file, "earn"), "9000") << "nothing reaches the file before the end";
    EXPECT_EQ(prefs_test::storedValue(file, "UnlockVehical1"), std::nullopt);
  }
  EXPECT_TRUE(store.persistent());
  // The file has to be released before it is opened again, because a profile that is still held is
  // reported as in use. Reading through a new store also proves that the values come from the file
  // and not from memory.
  store = PrefStore::inMemory();  // closes the file
  const PrefStore reopened = PrefStore::open(file);
  EXPECT_EQ(reopened.getInt("UnlockVehical1"), 1);
  EXPECT_EQ(reopened.getInt("CivicUnlock"), 1);
  EXPECT_EQ(reopened.getFloat("earn"), 6000.5f);
  EXPECT_EQ(reopened.getString("CarColor1"), "#2F6DB5");
  EXPECT_EQ(log.errorCount(), 0);
}

// The process dies with a batch open: at the store (values only cached) and at the file (a group
// begun and half saved, never committed). Either way the file holds what it held before.
TEST(PrefBatch, AProcessKilledInsideABatchLeavesNoneOfItInTheFile) {
  // Each case runs in a forked child and is expected to end the process itself. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Kill {
    const char* name;
    void (*inside)(const fs::path& file);
  };
  const Kill kills[] = {
      {"store batch, SIGKILL",
       [](const fs::path& file) {
         PrefStore store = PrefStore::open(file);
         store.setInt("earn", 9000);
         const PrefStore::Batch batch = store.batch();
         store.setInt("UnlockVehical1", 1);
         store.setInt("earn", 6000);
         // SIGKILL cannot be caught, so no destructor runs and the batch never gets to save at its
         // end.
         kill(getpid(), SIGKILL);
       }},
      {"store batch, _exit",
       [](const fs::path& file) {
         PrefStore store = PrefStore::open(file);
         store.setInt("earn", 9000);
         const PrefStore::Batch batch = store.batch();
         store.setInt("earn", 6000);
         store.setInt("UnlockVehical1", 1);
         // _exit ends the process without unwinding the stack, so the batch's destructor is
         // skipped here as well, although the exit status is a normal 0.
         _exit(0);
       }},
      {"backend group begun, SIGKILL before commit",
       [](const fs::path& file) {
         // This case goes below the store and drives the backend directly, to die inside an open
         // group. The save before begin stands on its own and must survive; everything after it
         // must not.
         engine::OpenedPrefs opened = engine::openSqlitePrefs(file);
         // Each failing step exits with its own code, 4 to 8, which the parent prints as part of
         // the status. A setup that broke early is thus not taken for the intended kill.
         if (!opened.backend->save("earn", std::int32_t{9000})) _exit(4);
         if (!opened.backend->begin()) _exit(5);
         for (int i = 0; i < 300; ++i)  // enough to spill pages into the journal
           if (!opened.backend->save("key" + std::to_string(i), std::string(200, 'x'))) _exit(6);
         if (!opened.backend->save("earn", std::int32_t{6000})) _exit(7);
         if (!opened.backend->save("UnlockVehical1", std::int32_t{1})) _exit(8);
         kill(getpid(), SIGKILL);
       }},
  };
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.name);
    const TempFolder folder;
    const fs::path file = folder / "profile.db";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      k.inside(file);
      _exit(3);  // not reached
    }
    int status = 0;
    // Waiting for the child also makes sure that it is dead, and its hold on the file gone, before
    // the profile is opened again.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Two endings count as the planned one: death by SIGKILL, or exit code 0 from the _exit case.
    // A child that returned from its case exits with 3 and fails here.
    ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "status " << status;

    const engine::log::CaptureSink log;
    const PrefStore reopened = PrefStore::open(file);
    EXPECT_EQ(reopened.getInt("earn"), 9000);
    EXPECT_FALSE(reopened.hasKey("UnlockVehical1"));
    // Only the backend case writes key0. Finding it would mean that part of the uncommitted group
    // had reached the profile.
    EXPECT_FALSE(reopened.hasKey("key0"));
    EXPECT_EQ(log.errorCount(), 0);
  }
}

}  // namespace
