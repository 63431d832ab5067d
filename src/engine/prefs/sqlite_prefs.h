#pragma once
// The profile file: one SQLite database holding every preference as one row.
//
// Opening never fails. A file that is not a readable profile of ours (garbage, truncated, another
// program's database, an unknown schema) is renamed next to itself as <file>.corrupt-<n> (kept, never
// deleted) and a fresh profile starts in its place. A profile that cannot be written (read-only
// file or folder, folder not creatable, disk full) hands back whatever it could read and a memory
// backend. Either way exactly one error line naming the file and the problem is logged.
//
// A path that is not a regular file (a FIFO, a device, a folder) or is larger than the limit
// below is never opened: the game plays in memory. A profile that another running game holds
// (see profile_lock.h) is not touched at all: the store reports it in use (inUseElsewhere, no
// log line: the caller decides what to say and do) and keeps nothing. A profile that cannot be
// locked for any other reason is not touched either (lockProblem says why): it is never written
// unlocked.
//
// One bad row (a value that does not fit its type, an unknown type tag, a value the rules call
// unusable) is mended on its own: reset to the key's first-run value, or removed where the game
// has none, with the old row kept in the table prefs_recovered and one error line naming the key;
// every other value stays.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/pref_backend.h"
#include "engine/prefs/pref_rules.h"

namespace engine {

struct OpenedPrefs {
  std::unique_ptr<PrefBackend> backend;  // never null
  std::vector<PrefEntry> entries;        // everything the file held, mended
  bool inUseElsewhere = false;           // another running game holds the profile
  std::string lockProblem;               // the profile cannot be locked (and was not touched), and why
};

// The largest profile, journal and shared-memory file opened: far above any real profile.
inline constexpr std::uintmax_t kMaxProfileBytes = 64ull << 20;

// Every save outside a group is its own committed transaction, and a group (begin ... commit) is
// one transaction, in a WAL journal with synchronous=NORMAL: once the save or the commit returns
// the values are in the operating system's hands, so they survive the process being killed at any
// moment, and a kill inside a group leaves none of its values; a power cut can lose the last few
// transactions but never leaves the file damaged.
OpenedPrefs openSqlitePrefs(const std::filesystem::path& file, const PrefRules& rules = {});

}  // namespace engine
