/*
 * Serves typed reads from a map in memory and passes changes on to a backend. A set outside a
 * batch is saved at once by itself; inside a batch, or while saving fails, its key is queued and
 * the queue goes out as one group through begin, save and commit. A failed save starts a wait that
 * doubles with each further failure, and a later set or batch end makes the next try. The queue
 * holds keys and not values, so a retry writes what the map holds by then.
 */
#include "engine/prefs/pref_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs.h"

namespace engine {
namespace {

// Truncates toward zero; saturates instead of the undefined out-of-range conversion.
std::int32_t floatToInt(float value) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^31 is exact as a float while 2147483647 is not, hence >= for the upper bound. The lower test
  // is a plain < because -2^31 itself fits.
  constexpr float kTwoTo31 = 2147483648.0f;
  if (value >= kTwoTo31) return std::numeric_limits<std::int32_t>::max();
  if (value < -kTwoTo31) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The value a read of type T gives for a stored value of type U (the rules in pref_store.h).
template <typename T>
struct ReadAs {
  // Overload resolution prefers this non-template when the stored type is T, so the template below
  // handles just the mismatched types.
  T operator()(const T& stored) const { return stored; }
  template <typename U>
  T operator()(const U& stored) const {
    if constexpr (std::is_same_v<T, std::int32_t> && std::is_same_v<U, float>) {
      return floatToInt(stored);
    } else if constexpr (std::is_same_v<T, float> && std::is_same_v<U, std::int32_t>) {
      return static_cast<float>(stored);
    } else {
      return T{};
    }
  }
};

template <typename T>
T read(const PrefValue* stored) {
  return stored != nullptr ? std::visit(ReadAs<T>{}, *stored) : T{};
}

}  // namespace

PrefStore PrefStore::open(const std::filesystem::path& path, const PrefRules& rules) {
  // Caught before the SQLite opener, so no file is touched and the rules are not consulted.
  if (path == kInMemory) return inMemory();
  OpenedPrefs opened = openSqlitePrefs(path, rules);
  PrefStore store(std::move(opened.backend), std::move(opened.entries));
  store.inUseElsewhere_ = opened.inUseElsewhere;
  store.lockProblem_ = std::move(opened.lockProblem);
  return store;
}

PrefStore PrefStore::inMemory() { return PrefStore(std::make_unique<MemoryPrefBackend>()); }

// A null backend becomes the in-memory one, so backend_ is null only after a move, which the
// destructor checks for.
PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, std::vector<PrefEntry> entries)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryPrefBackend>()) {
  values_.reserve(entries.size());
  // A key listed twice keeps its last value, and loading queues nothing for saving.
  for (PrefEntry& entry : entries) values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
}

const PrefValue* PrefStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

std::int32_t PrefStore::getInt(std::string_view key) const { return read<std::int32_t>(find(key)); }
float PrefStore::getFloat(std::string_view key) const { return read<float>(find(key)); }
std::string PrefStore::getString(std::string_view key) const { return read<std::string>(find(key)); }

void PrefStore::setInt(std::string_view key, std::int32_t value) { set(key, PrefValue(value)); }
void PrefStore::setFloat(std::string_view key, float value) { set(key, PrefValue(value)); }
void PrefStore::setString(std::string_view key, std::string_view value) { set(key, PrefValue(std::string(value))); }

bool PrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

PrefType PrefStore::typeOf(std::string_view key) const {
  const PrefValue* stored = find(key);
  return stored != nullptr ? prefTypeOf(*stored) : PrefType::Missing;
}

bool PrefStore::persistent() const { return backend_->persistent(); }

void PrefStore::set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  // The type counts too: setInt of 1 over a stored 1.0f is a change and gets saved.
  if (it != values_.end() && samePrefValue(it->second, value)) return;  // nothing new to save
  if (it == values_.end())
    it = values_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  if (batchDepth_ > 0) return markUnsaved(it->first);
  // While saving fails, a lone set joins the waiting group rather than landing before it.
  if (failing_) {
    markUnsaved(it->first);
    // This returns without trying the backend until nextTry_ has passed, so frequent sets do not
    // hammer a failing file.
    return saveBatch();
  }
  if (backend_->save(key, it->second)) return;
  markUnsaved(it->first);
  saveFailed();
}

void PrefStore::markUnsaved(const std::string& key) {
  // A key set ten times in a batch is queued once, at its first place, and saved with its last
  // value.
  if (unsavedKeys_.insert(key).second) unsaved_.push_back(key);
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store) { ++store_.batchDepth_; }

PrefStore::Batch::~Batch() {
  if (--store_.batchDepth_ == 0) store_.saveBatch();
}

PrefStore::~PrefStore() {
  if (!backend_ || unsaved_.empty()) return;  // moved from, or nothing waiting
  // The last chance to keep the player's progress: a busy file (another program's write) is
  // given a few seconds more before the values are given up.
  constexpr Clock::duration kLastTries = std::chrono::seconds(3);
  const Clock::time_point giveUp = Clock::now() + kLastTries;
  // saveUnsaved() ignores the wait that saveBatch() honours, so tries here follow each other after
  // pauses of about 100 ms.
  bool saved = saveUnsaved();
  while (!saved && Clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    saved = saveUnsaved();
  }
  if (!saved)
    log::error(fmt::format("{}; {} changed values were not saved before the game ended", backend_->problem(),
                           unsaved_.size()));
}

// The depth is left alone, so later sets still wait for the batch to end; changing a key saved
// here queues it again.
void PrefStore::saveBatchSoFar() {
  if (batchDepth_ > 0) saveBatch();
}

bool PrefStore::saveUnsavedNow() { return unsaved_.empty() || saveUnsaved(); }

void PrefStore::saveBatch() {
  if (unsaved_.empty()) return;  // a frame that changed nothing costs nothing
  if (failing_ && Clock::now() < nextTry_) return;
  saveUnsaved();
}

bool PrefStore::saveUnsaved() {
  bool saved = backend_->begin();
  for (std::size_t i = 0; saved && i < unsaved_.size(); ++i) saved = backend_->save(unsaved_[i], values_.at(unsaved_[i]));
  if (saved) saved = backend_->commit();
  if (!saved) {
    // Called even when begin() itself failed, so a backend must accept it with no group open. It
    // must also keep its problem() text, which saveFailed() logs afterwards.
    backend_->rollback();
    saveFailed();
    return false;
  }
  if (failing_) log::info(fmt::format("profile saved again: the {} values kept in memory meanwhile are on disk", unsaved_.size()));
  failing_ = false;
  // Cleared only after commit() succeeds, or a failed group would be forgotten. Both containers go
  // together: a key left in the set alone would never be queued again.
  unsaved_.clear();
  unsavedKeys_.clear();
  return true;
}

// The first failure of a spell logs; later ones only wait longer before the next try.
void PrefStore::saveFailed() {
  constexpr Clock::duration kFirstWait = std::chrono::milliseconds(250);
  constexpr Clock::duration kLongestWait = std::chrono::seconds(4);
  if (!failing_) {
    failing_ = true;
    retryWait_ = kFirstWait;
    log::error(backend_->problem() + "; progress is kept in memory and saved as soon as the file takes it");
  } else {
    // The waits run 250, 500, 1000, 2000 and 4000 ms, then stay at 4000 until a group lands.
    retryWait_ = std::min(retryWait_ * 2, kLongestWait);
  }
  nextTry_ = Clock::now() + retryWait_;
}

}  // namespace engine
