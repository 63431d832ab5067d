#pragma once
// The profile file: one SQLite database holding every preference as one row.
//
// Opening never fails. A file that is not a readable profile of ours (garbage, truncated, another
// program's database, an unknown schema) is renamed next to itself as <file>.corrupt-<n> (kept, never
// deleted) and a fresh profile starts in its place. A profile that cannot be written (read-only
// file or folder, folder not creatable, disk full) hands back whatever it could read and a memory
// backend. Either way exactly one error line naming the file and the problem is logged.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/prefs/pref_backend.h"

namespace engine {

struct OpenedPrefs {
  std::unique_ptr<PrefBackend> backend;  // never null
  std::vector<PrefEntry> entries;        // everything the file held
};

// Every save outside a group is its own committed transaction, and a group (begin ... commit) is
// one transaction, in a WAL journal with synchronous=NORMAL: once the save or the commit returns
// the values are in the operating system's hands, so they survive the process being killed at any
// moment, and a kill inside a group leaves none of its values; a power cut can lose the last few
// transactions but never leaves the file damaged.
OpenedPrefs openSqlitePrefs(const std::filesystem::path& file);

}  // namespace engine
