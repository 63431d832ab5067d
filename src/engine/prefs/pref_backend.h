#pragma once
// Where a PrefStore keeps its values between runs. The store itself caches every value and serves
// all reads; a backend only loads once and then saves single values.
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
  // right after the call returns. On failure: logs one error line naming the file and the problem
  // and returns false; the store then stops saving and keeps everything in memory.
  virtual bool save(std::string_view key, const PrefValue& value) = 0;

  // False for a backend that keeps nothing beyond the process.
  virtual bool persistent() const = 0;
};

// Keeps nothing: for tests, ":memory:" profiles and profiles that cannot be written.
class MemoryPrefBackend final : public PrefBackend {
 public:
  bool save(std::string_view, const PrefValue&) override { return true; }
  bool persistent() const override { return false; }
};

}  // namespace engine
