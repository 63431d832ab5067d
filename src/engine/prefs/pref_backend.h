#pragma once
// Where a PrefStore keeps its values between runs. The store itself caches every value and serves
// all reads; a backend only loads once and then saves values, one at a time or grouped between
// begin() and commit().
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine {

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;

  // Saves one value (replacing the key's old value and type) so that it survives the process dying
  // right after the call returns; between begin() and commit() it only joins the open group. On
  // failure returns false and problem() says why; nothing is logged (the store logs once per spell
  // of failures and tries again later).
  virtual bool save(std::string_view key, const PrefValue& value) = 0;

  // A group of saves that lands whole or not at all: a process dying before commit() returns
  // leaves every key as it was before begin(). Failures return false as save() does, and the
  // store then calls rollback(), which leaves the file as it was before begin(). A backend that
  // keeps nothing needs no groups; these defaults suit it.
  virtual bool begin() { return true; }
  virtual bool commit() { return true; }
  virtual void rollback() {}

  // The last failure in a few words, naming the file ("profile /x/profile.db: database or disk is full").
  virtual std::string problem() const { return {}; }

  // False for a backend that keeps nothing beyond the process.
  virtual bool persistent() const = 0;
};

// Keeps nothing: for tests, ":memory:" profiles and profiles that cannot be written at all.
class MemoryPrefBackend final : public PrefBackend {
 public:
  bool save(std::string_view, const PrefValue&) override { return true; }
  bool persistent() const override { return false; }
};

}  // namespace engine
