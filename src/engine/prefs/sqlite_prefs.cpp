#include "engine/prefs/sqlite_prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/product_names.h"
#include "engine/core/regular_file.h"
#include "engine/prefs/profile_lock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kApplicationId = 0x536b7952;  // "SkyR" in the header marks the file as ours
constexpr std::int64_t kSchemaVersion = 1;
// How long SQLite keeps retrying a locked database before it reports it busy; the calling thread
// waits meanwhile.
constexpr int kBusyTimeoutMs = 250;

// Type column values: PrefValue's alternative index + 1.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// The tables as SQLite keeps them in the schema: a profile holds exactly these (the second only
// once a value was mended).
constexpr const char* kPrefsTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kRecoveredTable =
    "CREATE TABLE prefs_recovered(key TEXT NOT NULL, type, value, problem TEXT NOT NULL, recovered_at TEXT NOT NULL)";

std::string createSchemaSql() {
  return fmt::format(
      "BEGIN;"
      "{};"
      "PRAGMA application_id = {};"
      "PRAGMA user_version = {};"
      "COMMIT;",
      kPrefsTable, kApplicationId, kSchemaVersion);
}

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// sqlite3_close_v2 accepts null, and puts off the real close while a statement is still
// unfinalised.
struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// A file that is not a profile is moved aside; one that cannot be opened or written is left alone.
enum class Fault { NotAProfile, Unusable };

struct Failure {
  Fault fault;
  std::string problem;
};

constexpr std::array kNotAProfileCodes{SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_FORMAT};

Fault faultOf(int rc) {
  // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff is 11, SQLITE_CORRUPT. Codes outside the list, such as busy, read-only or I/O
  // errors, count as Unusable, so the file stays where it is.
  const int primary = rc & 0xff;
  return std::find(kNotAProfileCodes.begin(), kNotAProfileCodes.end(), primary) != kNotAProfileCodes.end()
             ? Fault::NotAProfile
             : Fault::Unusable;
}

// Log lines stay single lines whatever SQLite reports.
std::string oneLine(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n')
      out += "; ";
    else if (c != '\r')
      out += c;
  }
  return out;
}

Failure failureOf(sqlite3* db, int rc) {
  // The message is copied at once because its text belongs to the connection and a later call may
  // overwrite it. Without a connection only the general text for the code is available.
  return {faultOf(rc), oneLine(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

Failure notAProfile(std::string problem) { return {Fault::NotAProfile, std::move(problem)}; }

std::optional<Failure> exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failureOf(db, rc);
  return std::nullopt;
}

std::optional<Failure> prepare(sqlite3* db, const char* sql, StmtHandle& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  // Taken over before the test; after a failed prepare raw is null, so the handle ends up empty.
  out.reset(raw);
  if (rc != SQLITE_OK) return failureOf(db, rc);
  return std::nullopt;
}

// The first column of the first row of a one-value query (PRAGMA, count).
std::optional<Failure> queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  StmtHandle stmt;
  if (auto failure = prepare(db, sql, stmt)) return failure;
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) return failureOf(db, rc);
  out = sqlite3_column_int64(stmt.get(), 0);
  return std::nullopt;
}

std::string rowText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size. Using the length keeps zero bytes inside a string.
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The full check, not the quick one: a file another process wrote through a second name, or one
// a crash left, may be damaged in ways only it finds. A profile is small, so it costs little.
std::optional<Failure> integrityCheck(sqlite3* db) {
  StmtHandle stmt;
  if (auto failure = prepare(db, "PRAGMA integrity_check(1)", stmt)) return failure;
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) return failureOf(db, rc);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
  const std::string_view verdict = text != nullptr ? text : "";
  if (verdict != "ok") return notAProfile(oneLine(fmt::format("integrity check failed: {}", verdict)));
  return std::nullopt;
}

// Our tables must be exactly ours: other tables, views, indexes or triggers (a slow trigger
// stalls every save, another rewrites values) are dropped with one line when the file can be
// written, and ignored when it is only read. Any other layout of our own tables is not a profile.
std::optional<Failure> checkSchema(sqlite3* db, bool writable, const fs::path& file) {
  StmtHandle stmt;
  if (auto failure = prepare(db, "SELECT type, name, coalesce(sql, '') FROM sqlite_schema", stmt)) return failure;
  std::vector<std::pair<std::string, std::string>> extra;  // type, name
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const std::string type = rowText(stmt.get(), 0);
    const std::string name = rowText(stmt.get(), 1);
    const std::string sql = rowText(stmt.get(), 2);
    if (name == "prefs" || name == "prefs_recovered") {
      if (type != "table" || sql != (name == "prefs" ? kPrefsTable : kRecoveredTable))
        return notAProfile(oneLine(fmt::format("unexpected table layout of {}: {}", name, sql)));
    } else if (name.rfind("sqlite_", 0) != 0) {
      extra.emplace_back(type, name);
    }
  }
  if (rc != SQLITE_DONE) return failureOf(db, rc);
  if (extra.empty() || !writable) return std::nullopt;
  std::string drops = "BEGIN IMMEDIATE;";
  std::string names;
  for (const auto& [type, name] : extra) {
    // Dropping a table drops its indexes and triggers too; IF EXISTS covers those.
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += '"';
    drops += fmt::format("DROP {} IF EXISTS {};", type, quoted);
    names += fmt::format("{}{} {}", names.empty() ? "" : ", ", type, name);
  }
  drops += "COMMIT;";
  if (auto failure = exec(db, drops.c_str())) {
    exec(db, "ROLLBACK");
    return failure;
  }
  log::error(oneLine(fmt::format("profile {}: dropped what is not part of a profile ({}); every value kept",
                                 file.string(), names)));
  return std::nullopt;
}


// One stored row as a value; nullopt when its type tag and value do not fit together.
std::optional<PrefValue> rowValue(sqlite3_stmt* stmt) {
  const auto type = sqlite3_column_int64(stmt, 1);
  const int storage = sqlite3_column_type(stmt, 2);
  if (type == kTypeInt && storage == SQLITE_INTEGER) {
    const auto v = sqlite3_column_int64(stmt, 2);
    // SQLite integers have 64 bits. A stored 3000000000 is refused here and mended later rather
    // than wrapped to a negative number.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return PrefValue(static_cast<std::int32_t>(v));
  }
  if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
    return PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2)));
  // SQLite stores a NaN as NULL.
  if (type == kTypeFloat && storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
  if (type == kTypeString && storage == SQLITE_TEXT) return PrefValue(rowText(stmt, 2));
  return std::nullopt;
}

// Why a row does not read as a value: its type tag and what the value column holds.
std::string badRowProblem(sqlite3_stmt* stmt) {
  static constexpr std::array<std::string_view, 4> kTagNames{"unknown", "int", "float", "string"};
  // Indexed by SQLite's storage codes: 1 integer, 2 float, 3 text, 4 blob, 5 null. Slot 0 only
  // fills the gap.
  static constexpr std::array<std::string_view, 6> kStorageNames{"nothing", "an integer", "a real number",
                                                                 "text",    "a blob",     "nothing"};
  const auto type = sqlite3_column_int64(stmt, 1);
  const int storage = sqlite3_column_type(stmt, 2);
  const std::string_view tag = type >= kTypeInt && type <= kTypeString ? kTagNames[static_cast<std::size_t>(type)]
                                                                        : kTagNames[0];
  const std::string_view held = storage >= 0 && storage < 6 ? kStorageNames[static_cast<std::size_t>(storage)] : "?";
  if (tag == kTagNames[0]) return fmt::format("unknown type tag {} holding {}", type, held);
  if (type == kTypeInt && storage == SQLITE_INTEGER)
    return fmt::format("int value {} is outside 32 bits", sqlite3_column_int64(stmt, 2));
  if (type == kTypeInt && storage == SQLITE_FLOAT)
    return fmt::format("int holding the real number {}", sqlite3_column_double(stmt, 2));
  return fmt::format("{} holding {}", tag, held);
}

// A key whose stored value the game cannot use, and why.
struct BadValue {
  std::string key;
  std::string problem;
  std::optional<PrefValue> correction;  // what the game's rules give instead, for a corrected value
};

std::optional<Failure> loadAll(sqlite3* db, std::vector<PrefEntry>& out, std::vector<BadValue>& bad) {
  StmtHandle stmt;
  if (auto failure = prepare(db, kSelectAll, stmt))
    return notAProfile(fmt::format("unexpected table layout: {}", failure->problem));
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::string key = rowText(stmt.get(), 0);
    std::optional<PrefValue> value = rowValue(stmt.get());
    if (!value) {
      bad.push_back(BadValue{std::move(key), badRowProblem(stmt.get()), std::nullopt});
      continue;
    }
    out.push_back(PrefEntry{std::move(key), std::move(*value)});
  }
  if (rc != SQLITE_DONE) return failureOf(db, rc);
  return std::nullopt;
}

enum class Access { ReadWrite, ReadOnly, Immutable };

// SQLite URIs treat '?', '#' and '%' specially; everything else may stay as it is.
std::string uriFor(const fs::path& file, Access access) {
  std::string uri = "file:";
  // The path is made absolute and escaped byte by byte: /a/50%#.db becomes file:/a/50%25%23.db,
  // followed by the query. Left as they are, '?' and '#' would end the path early.
  for (const char c : fs::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%')
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      uri += c;
  }
  // immutable=1 promises SQLite that the file will not change, so it skips locking. That lets a
  // WAL database open where its companion files cannot be created.
  uri += access == Access::Immutable ? "?mode=ro&immutable=1" : "?mode=ro";
  return uri;
}

// Members are destroyed in reverse order, so the statement is finalised before the connection
// closes.
struct Session {
  DbHandle db;
  StmtHandle upsert;  // empty when the file cannot be written
  std::vector<PrefEntry> entries;
};

std::string valueText(const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return fmt::format("int {}", *i);
  if (const auto* f = std::get_if<float>(&value)) return fmt::format("float {}", *f);
  return fmt::format("string \"{}\"", std::get<std::string>(value));
}

bool bindValue(sqlite3_stmt* stmt, std::string_view key, const PrefValue& value);

// Mends the bad values one by one: the corrected value for one the game's rules correct, else the
// first-run value where the game has one, else the key is removed; the old row goes to
// prefs_recovered first. Without a writable file the mends last for
// the session only. One error line per key.
void mendBadValues(const fs::path& file, Session& s, std::vector<BadValue> bad, const PrefRules& rules) {
  if (rules.usable) {
    for (const PrefEntry& entry : s.entries)
      if (!rules.usable(entry.key, entry.value))
        bad.push_back(BadValue{entry.key, fmt::format("{} is not a usable value", valueText(entry.value)), std::nullopt});
  }
  if (rules.corrected) {
    const PrefLookup stored = [&s](std::string_view key) -> const PrefValue* {
      const auto it = std::find_if(s.entries.begin(), s.entries.end(), [key](const PrefEntry& e) { return e.key == key; });
      return it == s.entries.end() ? nullptr : &it->value;
    };
    for (const PrefEntry& entry : s.entries) {
      const bool alreadyBad = std::any_of(bad.begin(), bad.end(), [&](const BadValue& b) { return b.key == entry.key; });
      if (alreadyBad) continue;
      if (std::optional<PrefCorrection> c = rules.corrected(entry.key, entry.value, stored))
        bad.push_back(BadValue{entry.key, fmt::format("{} {}", valueText(entry.value), c->reason), std::move(c->value)});
    }
  }
  if (bad.empty()) return;
  sqlite3* db = s.db.get();
  bool saved = s.upsert != nullptr &&
               !exec(db,
                     fmt::format("BEGIN IMMEDIATE; {}", std::string(kRecoveredTable)
                                                             .replace(0, 12, "CREATE TABLE IF NOT EXISTS"))
                         .c_str());
  StmtHandle keep;
  StmtHandle remove;
  saved = saved &&
          !prepare(db,
                   "INSERT INTO prefs_recovered SELECT key, type, value, ?2, datetime('now') FROM prefs WHERE key = ?1",
                   keep) &&
          !prepare(db, "DELETE FROM prefs WHERE key = ?1", remove);
  for (const BadValue& b : bad) {
    const std::optional<PrefValue> firstRun =
        b.correction ? b.correction : rules.firstRunValue ? rules.firstRunValue(b.key) : std::nullopt;
    const auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const PrefEntry& e) { return e.key == b.key; });
    if (firstRun && it != s.entries.end()) it->value = *firstRun;
    if (firstRun && it == s.entries.end()) s.entries.push_back(PrefEntry{b.key, *firstRun});
    if (!firstRun && it != s.entries.end()) s.entries.erase(it);
    if (saved) {
      sqlite3_bind_text64(keep.get(), 1, b.key.data(), b.key.size(), SQLITE_STATIC, SQLITE_UTF8);
      sqlite3_bind_text64(keep.get(), 2, b.problem.data(), b.problem.size(), SQLITE_STATIC, SQLITE_UTF8);
      saved = sqlite3_step(keep.get()) == SQLITE_DONE;
      sqlite3_reset(keep.get());
      if (saved && firstRun) {
        saved = bindValue(s.upsert.get(), b.key, *firstRun);
      } else if (saved) {
        sqlite3_bind_text64(remove.get(), 1, b.key.data(), b.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        saved = sqlite3_step(remove.get()) == SQLITE_DONE;
        sqlite3_reset(remove.get());
      }
    }
    const std::string mend = b.correction ? fmt::format("corrected it to {}", valueText(*b.correction))
                             : firstRun   ? fmt::format("reset it to its first-run {}", valueText(*firstRun))
                                          : std::string("removed it");
    log::error(fmt::format("profile {}: \"{}\": {}; {}{}, every other value kept", file.string(), b.key, b.problem,
                           mend, saved ? " (the old value is kept in the table prefs_recovered)" : " for this session"));
  }
  if (saved) saved = !exec(db, "COMMIT");
  if (!saved && s.upsert != nullptr) {
    exec(db, "ROLLBACK");
    log::error(fmt::format("profile {}: the mended values could not be saved ({}); they hold for this session",
                           file.string(), sqlite3_errmsg(db)));
  }
}

// The failure has a meaning only while session is empty.
struct Attempt {
  std::optional<Session> session;
  Failure failure{Fault::Unusable, {}};
};

Attempt failed(Failure failure) { return Attempt{std::nullopt, std::move(failure)}; }

// Opens the file as our profile: creates the schema in an empty file, checks an existing one,
// reads every row and, when writable, prepares the save statement.
Attempt tryOpen(const fs::path& file, Access access, const PrefRules& rules) {
  const bool writable = access == Access::ReadWrite;
  const std::string name = writable ? file.string() : uriFor(file, access);
  const int flags = SQLITE_OPEN_NOMUTEX |
                    (writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Session s{DbHandle(raw), StmtHandle(), {}};
  if (rc != SQLITE_OK) return failed(failureOf(s.db.get(), rc));
  sqlite3* db = s.db.get();
  sqlite3_extended_result_codes(db, 1);
  // The file comes from outside: nothing in its schema may call functions with side effects.
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Garbage fails right here with "file is not a database".
  std::int64_t appId = 0;
  std::int64_t tables = 0;
  if (auto failure = queryInt(db, "PRAGMA application_id", appId)) return failed(std::move(*failure));
  if (auto failure = queryInt(db, "SELECT count(*) FROM sqlite_schema", tables)) return failed(std::move(*failure));

  if (appId == 0 && tables == 0) {
    if (!writable) return Attempt{std::move(s), {}};  // an empty file holds no values
    if (auto failure = exec(db, "PRAGMA journal_mode = WAL")) return failed(std::move(*failure));
    if (auto failure = exec(db, createSchemaSql().c_str())) return failed(std::move(*failure));
  } else if (appId != kApplicationId) {
    return failed(notAProfile("not a " + productNames().profileOwner + " profile (another program's database)"));
  } else {
    std::int64_t version = 0;
    if (auto failure = queryInt(db, "PRAGMA user_version", version)) return failed(std::move(*failure));
    if (version != kSchemaVersion)
      return failed(notAProfile(fmt::format("unknown profile format version {}", version)));
    if (auto failure = integrityCheck(db)) return failed(std::move(*failure));
    if (auto failure = checkSchema(db, writable, file)) return failed(std::move(*failure));
  }
  std::vector<BadValue> bad;
  if (auto failure = loadAll(db, s.entries, bad)) return failed(std::move(*failure));

  if (writable && sqlite3_db_readonly(db, "main") == 0) {
    if (auto failure = exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"))
      return failed(std::move(*failure));
    if (auto failure = prepare(db, kUpsert, s.upsert))
      return failed(notAProfile(fmt::format("unexpected table layout: {}", failure->problem)));
  }
  mendBadValues(file, s, std::move(bad), rules);
  return Attempt{std::move(s), {}};
}

// Binds one value to the save statement and runs it.
bool bindValue(sqlite3_stmt* stmt, std::string_view key, const PrefValue& value) {
  sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  // A float is alternative 1 and is stored as type 2, the tag rowValue looks for.
  sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()) + 1);
  static_assert(kTypeInt == 1 && kTypeFloat == 2 && kTypeString == 3);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    // Each finite float fits a double exactly, so the cast back in rowValue returns the same
    // number.
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  const int rc = sqlite3_step(stmt);
  // The result is kept in rc first. Reset readies the statement for its next use, and clearing the
  // bindings drops the pointers to the caller's strings, which SQLITE_STATIC left uncopied.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

class SqlitePrefBackend final : public PrefBackend {
 public:
  SqlitePrefBackend(fs::path file, DbHandle db, StmtHandle upsert, std::unique_ptr<ProfileLock> lock)
      : lock_(std::move(lock)), file_(std::move(file)), db_(std::move(db)), upsert_(std::move(upsert)) {}

  bool save(std::string_view key, const PrefValue& value) override {
    if (bindValue(upsert_.get(), key, value)) return true;
    return failed(fmt::format("while saving \"{}\"", key));
  }

  // IMMEDIATE takes the write lock at once, so a busy file fails here rather than half way.
  bool begin() override { return run(begin_, "BEGIN IMMEDIATE") || failed("while starting to save a group of values"); }
  bool commit() override { return run(commit_, "COMMIT") || failed("while saving a group of values"); }
  // A failed statement may already have ended the transaction (a full disk does); a failed COMMIT
  // leaves it open, and it must not linger holding the write lock.
  void rollback() override {
    if (sqlite3_get_autocommit(db_.get()) == 0) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

  std::string problem() const override { return problem_; }
  bool persistent() const override { return true; }

 private:
  bool run(StmtHandle& stmt, const char* sql) {
    int rc = SQLITE_OK;
    if (!stmt) {
      sqlite3_stmt* raw = nullptr;
      rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
      stmt.reset(raw);
    }
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(stmt.get());
      sqlite3_reset(stmt.get());
    }
    return rc == SQLITE_DONE;
  }

  bool failed(std::string_view doing) {
    problem_ = oneLine(fmt::format("profile {} cannot be written ({}) {}", file_.string(), sqlite3_errmsg(db_.get()), doing));
    return false;
  }

  // Released last, once the file is closed.
  std::unique_ptr<ProfileLock> lock_;
  fs::path file_;
  DbHandle db_;
  // Declared after db_ so they are finalised first.
  StmtHandle upsert_;
  StmtHandle begin_;
  StmtHandle commit_;
  std::string problem_;
};

// Another game holds the profile: nothing of it is read or written here.
OpenedPrefs heldElsewhere() { return OpenedPrefs{std::make_unique<MemoryPrefBackend>(), {}, true, {}}; }

OpenedPrefs memoryOnly(const fs::path& file, std::string_view problem, std::vector<PrefEntry> entries) {
  log::error(oneLine(
      fmt::format("profile {} cannot be written ({}); keeping values in memory only", file.string(), problem)));
  return OpenedPrefs{std::make_unique<MemoryPrefBackend>(), std::move(entries), false, {}};
}

OpenedPrefs fromSession(const fs::path& file, Session session, std::string_view unwritableProblem,
                        std::unique_ptr<ProfileLock> lock) {
  if (!session.upsert) return memoryOnly(file, unwritableProblem, std::move(session.entries));
  // Never writes unlocked.
  if (lock->state() != ProfileLock::State::Held)
    return memoryOnly(file, fmt::format("it cannot be locked: {}", lock->problem()), std::move(session.entries));
  std::vector<PrefEntry> entries = std::move(session.entries);
  return OpenedPrefs{std::make_unique<SqlitePrefBackend>(file, std::move(session.db), std::move(session.upsert),
                                                         std::move(lock)),
                     std::move(entries), false, {}};
}

// SQLite's companion files; moved together with the profile so a stale journal never meets a fresh file.
constexpr std::array<std::string_view, 3> kFileSuffixes{"", "-wal", "-shm"};

bool anyExists(const fs::path& base) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as a taken name too.
  return std::any_of(kFileSuffixes.begin(), kFileSuffixes.end(), [&](std::string_view suffix) {
    return fs::exists(fs::symlink_status(fs::path(base.string() + std::string(suffix)), ec));
  });
}

// Tries profile.db.corrupt-1, then -2 and so on, until the name is free with all three suffixes.
// Files set aside earlier are therefore not overwritten.
fs::path asideName(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path candidate = file.string() + ".corrupt-" + std::to_string(n);
    if (!anyExists(candidate)) return candidate;
  }
}

std::error_code moveAside(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  // The main file goes first: if it cannot be moved, nothing has changed and the caller gets the
  // error. Errors on the companion files are ignored.
  fs::rename(file, aside, ec);
  if (ec) return ec;
  for (const std::string_view suffix : kFileSuffixes) {
    if (suffix.empty()) continue;
    const fs::path from = file.string() + std::string(suffix);
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(from, ignored))) fs::rename(from, aside.string() + std::string(suffix), ignored);
  }
  return {};
}

OpenedPrefs recover(const fs::path& file, std::string_view problem, const PrefRules& rules,
                    std::unique_ptr<ProfileLock> lock) {
  const fs::path aside = asideName(file);
  if (const std::error_code ec = moveAside(file, aside)) {
    return memoryOnly(file, fmt::format("{}; it cannot be moved aside: {}", problem, ec.message()), {});
  }
  // The lock went aside with the old file; the fresh one is locked before anything is written.
  lock->relock(file);
  if (lock->state() == ProfileLock::State::InUse) return heldElsewhere();
  if (lock->state() != ProfileLock::State::Held)
    return memoryOnly(file, fmt::format("{}; moved it aside to {} but a fresh profile {}", problem, aside.string(),
                                        lock->problem()),
                      {});
  Attempt fresh = tryOpen(file, Access::ReadWrite, rules);
  if (!fresh.session || !fresh.session->upsert) {
    return memoryOnly(file,
                    fmt::format("{}; moved it aside to {} but a fresh profile cannot be created: {}", problem,
                                aside.string(), fresh.session ? "read-only" : fresh.failure.problem),
                    {});
  }
  log::error(oneLine(fmt::format("profile {} is unreadable ({}); moved it aside to {} and started a fresh profile",
                                 file.string(), problem, aside.string())));
  return fromSession(file, std::move(*fresh.session), {}, std::move(lock));
}

// The file cannot be written; still hand back what it holds so the player keeps their progress.
OpenedPrefs readOnly(const fs::path& file, std::string_view problem, const PrefRules& rules) {
  std::error_code ec;
  if (fs::exists(file, ec)) {
    // Plain read-only access comes first because it respects locks and reads the WAL. Immutable is
    // tried only when that fails. Neither prepares an upsert, so mended values last for the
    // session.
    for (const Access access : {Access::ReadOnly, Access::Immutable}) {
      Attempt attempt = tryOpen(file, access, rules);
      if (attempt.session) return memoryOnly(file, problem, std::move(attempt.session->entries));
    }
  }
  return memoryOnly(file, problem, {});
}

}  // namespace

OpenedPrefs openSqlitePrefs(const fs::path& file, const PrefRules& rules) {
  std::error_code ec;
  const fs::path folder = file.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) return memoryOnly(file, fmt::format("its folder cannot be created: {}", ec.message()), {});
  }
  // Opening a FIFO would block for ever, and a device or a huge file is no profile of ours.
  for (const std::string_view suffix : kFileSuffixes) {
    const fs::path part = file.string() + std::string(suffix);
    if (const auto problem = regularFileProblem(part, kMaxProfileBytes))
      return memoryOnly(file, suffix.empty() ? *problem : fmt::format("{}: {}", part.string(), *problem), {});
  }
  auto lock = std::make_unique<ProfileLock>(file);
  // The caller says so: it is the one to decide whether to go on.
  if (lock->state() == ProfileLock::State::InUse) return heldElsewhere();
  if (lock->state() == ProfileLock::State::Unavailable)
    return OpenedPrefs{std::make_unique<MemoryPrefBackend>(), {}, false, lock->problem()};
  Attempt attempt = tryOpen(file, Access::ReadWrite, rules);
  if (attempt.session) return fromSession(file, std::move(*attempt.session), "the file is read-only", std::move(lock));
  if (attempt.failure.fault == Fault::NotAProfile) return recover(file, attempt.failure.problem, rules, std::move(lock));
  return readOnly(file, attempt.failure.problem, rules);
}

}  // namespace engine
