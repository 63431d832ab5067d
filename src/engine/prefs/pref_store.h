#pragma once
// The persistent key-value store the game keeps its profile in: 32-bit ints, 32-bit floats and
// strings under string keys, plus an existence test. Keys are never deleted and there is no flush:
// every set is saved before it returns (see sqlite_prefs.h for what that guarantees), except
// inside a Batch, whose sets are saved together when it ends.
//
// A game operation that changes several keys (a purchase: the item and its price) runs inside a
// Batch so that it reaches the file whole or not at all. The runtime holds one around every frame
// and every scene load, so game code never opens its own.
//
// Reads come from an in-memory copy loaded at open, so they never touch the disk. A missing key
// reads 0, 0.0f or "". Reading a key as another type than it was last set with:
//   int read of a float     truncates toward zero (1.0 -> 1, 0.5 -> 0, -2.7 -> -2), saturating at
//                           the int32 limits, NaN -> 0; the game reads the "Sound" and "Music"
//                           volumes this way and treats 1 as "on"
//   float read of an int    the nearest float (exact up to 2^24)
//   int or float of string  0 (no parsing: a number hidden in a string is a bug, not a value)
//   string read of a number ""
// Setting a key with another type replaces both its value and its type.
//
// Not thread-safe: the game touches it only from the frame loop.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/prefs/pref_backend.h"
#include "engine/prefs/pref_rules.h"
#include "engine/prefs/pref_value.h"

namespace engine {

class PrefStore {
 public:
  // The path that opens a store which keeps nothing beyond the process.
  static constexpr std::string_view kInMemory = ":memory:";

  // Opens the profile file at path, or an empty in-memory store for kInMemory. Never fails: an
  // unusable file is recovered or worked around with one error line (see sqlite_prefs.h), and
  // a bad value in it is mended by the rules.
  static PrefStore open(const std::filesystem::path& path, const PrefRules& rules = {});
  static PrefStore inMemory();

  // Starts with the given values; every later set goes to the backend.
  explicit PrefStore(std::unique_ptr<PrefBackend> backend, std::vector<PrefEntry> entries = {});
  ~PrefStore();
  PrefStore(PrefStore&&) = default;
  PrefStore& operator=(PrefStore&&) = default;

  // While the outermost Batch of a store lives, sets change only the in-memory copy (reads see
  // them at once); when it ends, every key they changed is saved in one group (PrefBackend::begin
  // and commit), so a process killed meanwhile finds the file as it was before the batch. Inner
  // batches only count. A Batch must end before its store moves or dies.
  //
  // A save that fails (a full disk, another program holding the file's write lock) loses
  // nothing: the store keeps every unsaved key, serves it from memory and saves them all again as
  // one group, first after a short wait and then less often (at most every few seconds), until it
  // lands; later changes join that group. One error line when saving starts failing, one info
  // line when it works again. A store that dies with unsaved keys keeps trying for a few seconds
  // first (and says so in one more line if they are still unsaved).
  class [[nodiscard]] Batch {
   public:
    explicit Batch(PrefStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefStore& store_;
  };
  Batch batch() { return Batch(*this); }
  // Saves what the open batch has changed so far as one group now; the batch goes on, and what
  // it changes later is saved when it ends. The window calls it before it shows a frame, so what
  // the player has seen is on disk. Nothing to do outside a batch.
  void saveBatchSoFar();
  // Tries to save every unsaved key now, whatever the wait between tries says; true when nothing
  // is left unsaved. The game calls it as it ends.
  bool saveUnsavedNow();
  // True from a failed save until every unsaved key has landed: the player's progress is only in
  // memory meanwhile.
  bool savingFails() const { return failing_; }

  std::int32_t getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  PrefType typeOf(std::string_view key) const;

  // False when values last only as long as the process: in-memory stores and profiles that
  // could not be written.
  bool persistent() const;
  // True when another running game holds the profile file: this store left it untouched and
  // keeps nothing; a game should not go on with it.
  bool inUseElsewhere() const { return inUseElsewhere_; }
  // Set when the profile file could not be locked for another reason (it is never written
  // unlocked): this store left it untouched and keeps nothing; a game should not go on with it.
  const std::string& lockProblem() const { return lockProblem_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  const PrefValue* find(std::string_view key) const;
  void set(std::string_view key, PrefValue value);
  using Clock = std::chrono::steady_clock;

  void markUnsaved(const std::string& key);
  void saveBatch();
  bool saveUnsaved();
  void saveFailed();

  std::unique_ptr<PrefBackend> backend_;
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
  int batchDepth_ = 0;
  bool inUseElsewhere_ = false;
  std::string lockProblem_;
  bool failing_ = false;
  Clock::time_point nextTry_{};
  Clock::duration retryWait_{};
  // Keys set but not yet saved (in the open batch, or since saving failed), in the order they were
  // first set, and the same keys for lookup.
  std::vector<std::string> unsaved_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> unsavedKeys_;
};

}  // namespace engine
