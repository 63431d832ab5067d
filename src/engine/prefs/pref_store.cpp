/*
 * Answers every read from a hash map and forwards changes to a backend. A set updates the map
 * first, then saves at once or, inside a Batch, queues the key; the queue is written between the
 * backend's begin and commit. Any failed backend call swaps in a memory backend, so later sets
 * take the same path without special cases.
 */
#include "engine/prefs/pref_store.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/prefs/sqlite_prefs.h"

namespace engine {
namespace {

// Truncates toward zero; saturates instead of the undefined out-of-range conversion.
std::int32_t floatToInt(float value) {
  // NaN would pass both range tests below and reach the cast, so it is caught first.
  if (std::isnan(value)) return 0;
  // 2^31 is exact as a float, while the int32 maximum is not. -2^31 itself fits in an int32, hence
  // the strict test on the lower side.
  constexpr float kTwoTo31 = 2147483648.0f;
  if (value >= kTwoTo31) return std::numeric_limits<std::int32_t>::max();
  if (value < -kTwoTo31) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The value a read of type T gives for a stored value of type U (the rules in pref_store.h).
template <typename T>
struct ReadAs {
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
  if (path == kInMemory) return inMemory();
  OpenedPrefs opened = openSqlitePrefs(path, rules);
  PrefStore store(std::move(opened.backend), std::move(opened.entries));
  store.inUseElsewhere_ = opened.inUseElsewhere;
  return store;
}

PrefStore PrefStore::inMemory() { return PrefStore(std::make_unique<MemoryPrefBackend>()); }

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, std::vector<PrefEntry> entries)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryPrefBackend>()) {
  values_.reserve(entries.size());
  // When a key occurs twice, the later entry wins.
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
  // Type and bits must both match: int 1 over float 1.0 is still saved, while setting the same NaN
  // again is not.
  if (it != values_.end() && samePrefValue(it->second, value)) return;  // nothing new to save
  if (it == values_.end())
    it = values_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  if (batchDepth_ > 0) {
    // The set tells whether the key is already queued, so a key changed many times in a batch is
    // listed once.
    if (unsavedKeys_.insert(it->first).second) unsaved_.push_back(it->first);
    return;
  }
  // The cache keeps the value whatever happens; a backend that fails has logged why, and from
  // then on the profile lives in memory.
  if (!backend_->save(key, it->second)) dropBackend();
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store) { ++store_.batchDepth_; }

PrefStore::Batch::~Batch() {
  // Only the outermost batch brings the depth to 0; inner ones leave the queue for it.
  if (--store_.batchDepth_ == 0) store_.saveBatch();
}

void PrefStore::saveBatchSoFar() {
  if (batchDepth_ > 0) saveBatch();
}

void PrefStore::saveBatch() {
  // The queue is emptied before anything is saved, so a failed group leaves no keys behind and
  // sets made after saveBatchSoFar start a new list. A moved-from vector has no promised content,
  // hence the clear.
  std::vector<std::string> keys = std::move(unsaved_);
  unsaved_.clear();
  unsavedKeys_.clear();
  if (keys.empty()) return;  // a frame that changed nothing costs nothing
  if (!backend_->begin()) return dropBackend();
  // Values are looked up now, not when queued: a key set to 1, 2 and then 3 is written once, as 3.
  for (const std::string& key : keys)
    if (!backend_->save(key, values_.at(key))) return dropBackend();
  if (!backend_->commit()) dropBackend();
}

// Dropping the backend closes the file, which rolls back any group it had open.
void PrefStore::dropBackend() { backend_ = std::make_unique<MemoryPrefBackend>(); }

}  // namespace engine
