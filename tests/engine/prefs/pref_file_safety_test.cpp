// What happens to the profile file when the process dies, the file is damaged or it cannot be written.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using prefs_test::readFile;
using prefs_test::runInChild;
using prefs_test::TempFolder;
using prefs_test::writeFile;

TEST(PrefFileSafety, ValuesSurviveSigkillRightAfterTheSetReturns) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    PrefStore store = PrefStore::open(file);
    store.setInt("earn", 1500);
    store.setFloat("Music", 0.25f);
    store.setString("CarColor3", "#FF0035");
    store.setInt("earn", 1750);
    // The store is still open and nothing has been closed or flushed by a destructor, so whatever
    // is found later was already handed over when each set returned. earn is set twice to show
    // that the later value, 1750, wins.
    kill(getpid(), SIGKILL);
    _exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  const engine::log::CaptureSink log;
  const PrefStore reopened = PrefStore::open(file);
  EXPECT_EQ(reopened.getInt("earn"), 1750);
  EXPECT_EQ(reopened.getFloat("Music"), 0.25f);
  EXPECT_EQ(reopened.getString("CarColor3"), "#FF0035");
  EXPECT_EQ(log.errorCount(), 0);
}

// Another program's SQLite database, built with the library itself.
void writeSqlite(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT needs a function returning void, and it leaves only this helper: the calling test
  // carries on after a failure.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real profile with enough keys to span many pages, cut in half.
void writeTruncatedProfile(const fs::path& file) {
  {
    // The inner scope closes the store, so that the file is complete before its size is read and
    // cut. 400 values of 64 characters give at least 25,600 bytes to cut through.
    PrefStore store = PrefStore::open(file);
    for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(64, 'v'));
  }
  // The first half keeps the SQLite header, so the file still passes for a database and the damage
  // shows only when missing pages are needed. That is a different path from the garbage bytes
  // case.
  fs::resize_file(file, fs::file_size(file) / 2);
}

// One way to spoil a profile. The function creates the file from nothing in a new folder, and the
// problem text must appear in the single line that is logged.
struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
  const char* problem;  // part of the error line
};

TEST(PrefFileSafety, UnreadableFileIsMovedAsideAndAFreshProfileStarts) {
  const std::vector<Damage> cases{
      {"garbage bytes",
       [](const fs::path& f) { writeFile(f, std::string(3000, '\x5a') + "not a database"); },
       "not a database"},
      {"truncated database", writeTruncatedProfile, "malformed"},
      {"another program's database",
       [](const fs::path& f) { writeSqlite(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); },
       "not a game profile (another program"},  // named after the product, which the app sets
      {"our marker but another table layout",
       [](const fs::path& f) {
         // The application id and version match a profile, so the columns alone must give this
         // file away.
         writeSqlite(f, "CREATE TABLE prefs(name TEXT); PRAGMA application_id = 1399552338; PRAGMA user_version = 1;");
       },
       "table layout"},
      {"our table with a column more",
       [](const fs::path& f) {
         // The usual columns are all there, followed by one more. An extra column is refused just
         // like a missing one.
         writeSqlite(f,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, extra) "
                     "WITHOUT ROWID; PRAGMA application_id = 1399552338; PRAGMA user_version = 1;");
       },
       "table layout"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const fs::path file = folder / "profile.db";
    c.make(file);
    // Taken before the store opens the file, to prove later that the copy set aside is byte for
    // byte what was found.
    const std::string damaged = readFile(file);
    const fs::path aside = folder / "profile.db.corrupt-1";

    engine::log::CaptureSink log;
    {
      PrefStore store = PrefStore::open(file);
      EXPECT_TRUE(store.persistent());
      EXPECT_FALSE(store.hasKey("earn"));
      // The truncated profile did hold key0. Its absence shows that a fresh profile starts empty
      // rather than with whatever could still be read.
      EXPECT_FALSE(store.hasKey("key0"));
      store.setInt("earn", 42);
    }
    ASSERT_EQ(log.errorCount(), 1);
    const std::string line = log.lines().front().text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;

    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readFile(aside), damaged);
    // The second open must find a sound profile. The sink is still listening, so the count staying
    // at 1 below shows that nothing was recovered twice.
    const PrefStore reopened = PrefStore::open(file);
    EXPECT_EQ(reopened.getInt("earn"), 42);
    EXPECT_EQ(log.errorCount(), 1);
  }
}

// A trigger that rewrites the coins, a slow one, a view, an index and a table of someone else's:
// none of them is part of a profile, so they go (one line) and every value stays.
TEST(PrefFileSafety, WhatIsNotPartOfAProfileIsDroppedAndEveryValueKept) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  { PrefStore(PrefStore::open(file)).setInt("earn", 500); }
  // The profile is valid and closed at this point; these objects are added on top of it. The last
  // table's name contains a double quote, written doubled in SQL, so dropping it works only if the
  // name is quoted properly again.
  writeSqlite(file,
              "CREATE TRIGGER rewrite AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 1 WHERE key = 'earn'; END;"
              "CREATE TRIGGER slow BEFORE INSERT ON prefs BEGIN SELECT count(*) FROM "
              "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END;"
              "CREATE VIEW coins AS SELECT value FROM prefs WHERE key = 'earn';"
              "CREATE INDEX by_type ON prefs(type);"
              "CREATE TABLE \"odd \"\"name\"(x);");
  const engine::log::CaptureSink log;
  {
    PrefStore store = PrefStore::open(file);
    EXPECT_EQ(store.getInt("earn"), 500);
    // This changes an existing key, which is what the rewrite trigger reacts to: had it survived,
    // an update would leave 1 in the file instead of 700.
    store.setInt("earn", 700);
    store.setInt("Score", 5);  // an insert: the slow trigger would never end
  }
  ASSERT_EQ(log.errorCount(), 1);
  const std::string& line = log.lines().front().text;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  for (const char* name : {"trigger rewrite", "trigger slow", "view coins", "index by_type", "table odd \"name"})
    EXPECT_NE(line.find(name), std::string::npos) << name << " in " << line;
  EXPECT_EQ(prefs_test::storedValue(file, "earn"), "700");
  // The one entry left is the prefs table itself.
  EXPECT_EQ(prefs_test::queryFile(file, "SELECT count(*) FROM sqlite_schema"), "1");
  // The file was repaired in place. Moving it aside is kept for profiles that cannot be read.
  EXPECT_FALSE(fs::exists(folder / "profile.db.corrupt-1"));
}

TEST(PrefFileSafety, EachRecoveryKeepsEveryEarlierCopy) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  const engine::log::CaptureSink log;
  // Each round overwrites the profile that the previous one started afresh, so the second open
  // meets new damage while the first copy already exists. It has to take the next free number
  // instead of replacing that copy. The two contents differ only in their tails, which tells the
  // copies apart.
  for (const char* bytes : {"first damage", "second damage"}) {
    writeFile(file, std::string(2048, '#') + bytes);
    const PrefStore store = PrefStore::open(file);
  }
  EXPECT_EQ(readFile(folder / "profile.db.corrupt-1"), std::string(2048, '#') + "first damage");
  EXPECT_EQ(readFile(folder / "profile.db.corrupt-2"), std::string(2048, '#') + "second damage");
  EXPECT_EQ(log.errorCount(), 2);
}

TEST(PrefFileSafety, EmptyFileIsAFreshProfileNotADamagedOne) {
  const TempFolder folder;
  const fs::path file = folder / "profile.db";
  // SQLite itself treats a file of zero bytes as a new, empty database, so there is nothing here
  // to rescue or report.
  writeFile(file, "");
  const engine::log::CaptureSink log;
  { PrefStore(PrefStore::open(file)).setInt("earn", 3); }
  EXPECT_EQ(PrefStore::open(file).getInt("earn"), 3);
  EXPECT_EQ(log.errorCount(), 0);
  EXPECT_FALSE(fs::exists(folder / "profile.db.corrupt-1"));
}

// After the one error line, every set still works from memory and logs nothing more.
std::string checkWorksInMemory(PrefStore& store, const engine::log::CaptureSink& log) {
  // Problems are gathered as text instead of through EXPECT, since this also runs in a child
  // process, where a failed expectation would not count in the parent's test. An empty string
  // means that all went well.
  std::string problems;
  for (int i = 0; i < 5; ++i) store.setInt("earn", 100 + i);
  store.setFloat("Music", 0.75f);
  store.setString("CarColor0", "#00FF00");
  if (store.getInt("earn") != 104) problems += "earn lost; ";
  if (store.getFloat("Music") != 0.75f) problems += "Music lost; ";
  if (store.getString("CarColor0") != "#00FF00") problems += "CarColor0 lost; ";
  if (store.persistent()) problems += "claims to be persistent; ";
  // The one expected error comes from opening the store, so the caller must create the sink before
  // the store. Six more keys' worth of failing writes would otherwise show up here as extra lines.
  if (log.errorCount() != 1) problems += "expected one error line, got " + std::to_string(log.errorCount()) + "; ";
  for (const auto& line : log.lines()) problems += line.error ? "" : "unexpected info: " + line.text + "; ";
  return problems;
}

TEST(PrefFileSafety, FolderThatCannotBeCreatedKeepsWorkingInMemory) {
  const TempFolder folder;
  // A regular file in the middle of the path stops the folder from being created even for root, so
  // this test needs no change of user.
  writeFile(folder / "blocker", "a file where the folder should be");
  const fs::path file = folder / "blocker" / "skyramp" / "profile.db";
  const engine::log::CaptureSink log;
  PrefStore store = PrefStore::open(file);
  EXPECT_EQ(checkWorksInMemory(store, log), "");
  ASSERT_EQ(log.errorCount(), 1);
  EXPECT_NE(log.lines().front().text.find(file.string()), std::string::npos) << log.lines().front().text;
}

TEST(PrefFileSafety, ReadOnlyProfileKeepsItsValuesReadableAndWorksInMemory) {
  const TempFolder folder;
  const fs::path dir = folder / "skyramp";
  const fs::path file = dir / "profile.db";
  {
    PrefStore store = PrefStore::open(file);
    store.setInt("earn", 2500);
    store.setString("CarColor1", "#112233");
  }
  // The child below may run as another user, who needs to get through the temporary folder to
  // reach the profile.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder loses its write permission too, so that no journal can be created beside the file.
  // This comes last, after the store has been closed and the file's own mode set.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

  // Giving up root cannot be undone, so it happens in a child and only the report comes back. The
  // group is changed before the user, because an ordinary user may no longer change it.
  const std::string report = runInChild([&] {
    // Root ignores file modes, so become an ordinary user first.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return std::string("cannot drop root");
    const engine::log::CaptureSink log;
    PrefStore store = PrefStore::open(file);
    std::string problems;
    // Unlike the case of the missing folder, there are old values here. They must be loaded even
    // though nothing can be written, and only then may the sets replace them in memory.
    if (store.getInt("earn") != 2500) problems += "earn not readable; ";
    if (store.getString("CarColor1") != "#112233") problems += "CarColor1 not readable; ";
    if (!log.contains(file.string())) problems += "error line does not name the file; ";
    return problems + checkWorksInMemory(store, log);
  });
  EXPECT_EQ(report, "");
}

}  // namespace
