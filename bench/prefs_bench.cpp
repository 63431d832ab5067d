// Preference store latency: the SQLite profile and the in-memory store, next to what mobile
// preference stores do on commit (rewrite one whole file of every key, then rename it over the old
// one), all on the same machine in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeyCount = 400;  // about the size of a full profile

const std::vector<std::string>& keys() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kKeyCount; ++i) out.push_back(fmt::format("key{:03}", i));
    return out;
  }();
  return all;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "skyramp-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A profile of kKeyCount keys mixing the three types, like the game's own.
void fill(engine::PrefStore& store) {
  for (int i = 0; i < kKeyCount; ++i) {
    const std::string& key = keys()[static_cast<std::size_t>(i)];
    if (i % 3 == 0) store.setInt(key, i);
    if (i % 3 == 1) store.setFloat(key, static_cast<float>(i) * 0.5f);
    if (i % 3 == 2) store.setString(key, fmt::format("{} - {}", i, i + 10));
  }
}

engine::PrefStore openStore(benchmark::State& state, const ScratchFolder& folder, bool onDisk) {
  if (folder.path().empty()) state.SkipWithError("no scratch folder");
  engine::PrefStore store = onDisk ? engine::PrefStore::open(folder.path() / "profile.db") : engine::PrefStore::inMemory();
  fill(store);
  if (onDisk && !store.persistent()) state.SkipWithError("profile not writable");
  return store;
}

void setLatency(benchmark::State& state, bool onDisk) {
  const ScratchFolder folder;
  engine::PrefStore store = openStore(state, folder, onDisk);
  std::int32_t value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    store.setInt(keys()[i], ++value);  // always a new value, so every set is saved
    i = (i + 1) % keys().size();
  }
}

void getLatency(benchmark::State& state, bool onDisk) {
  const ScratchFolder folder;
  const engine::PrefStore store = openStore(state, folder, onDisk);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys()[i]));
    i = (i + 1) % keys().size();
  }
}

// One frame's sets saved as one group (an upgrade step writes six keys), next to the same sets each
// committed on its own. Time per frame.
void frameLatency(benchmark::State& state, bool batched) {
  const ScratchFolder folder;
  engine::PrefStore store = openStore(state, folder, true);
  const auto perFrame = static_cast<int>(state.range(0));
  std::int32_t value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::optional<engine::PrefStore::Batch> batch =
        batched ? std::optional<engine::PrefStore::Batch>(std::in_place, store) : std::nullopt;
    for (int k = 0; k < perFrame; ++k) {
      store.setInt(keys()[i], ++value);
      i = (i + 1) % keys().size();
    }
  }
}

void BM_SqliteFrameBatched(benchmark::State& state) { frameLatency(state, true); }
void BM_SqliteFrameUnbatched(benchmark::State& state) { frameLatency(state, false); }

void BM_SqliteSet(benchmark::State& state) { setLatency(state, true); }
void BM_SqliteGet(benchmark::State& state) { getLatency(state, true); }
void BM_MemorySet(benchmark::State& state) { setLatency(state, false); }
void BM_MemoryGet(benchmark::State& state) { getLatency(state, false); }

// The whole-file store: every set serialises all keys as text into a temporary file, optionally
// forces it to the disk (what a synchronous commit does) and renames it over the old file.
class WholeFileStore {
 public:
  explicit WholeFileStore(fs::path file) : file_(std::move(file)), temp_(file_.string() + ".tmp") {
    for (int i = 0; i < kKeyCount; ++i) values_[keys()[static_cast<std::size_t>(i)]] = std::to_string(i);
  }

  bool set(const std::string& key, std::int32_t value, bool sync) {
    values_[key] = std::to_string(value);
    text_.clear();
    text_ += "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [k, v] : values_) fmt::format_to(std::back_inserter(text_), "    <int name=\"{}\" value=\"{}\" />\n", k, v);
    text_ += "</map>\n";
    const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, text_.data(), text_.size()) == static_cast<ssize_t>(text_.size());
    const bool synced = !sync || ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return written && synced && closed && std::rename(temp_.c_str(), file_.c_str()) == 0;
  }

 private:
  fs::path file_;
  fs::path temp_;
  std::map<std::string, std::string> values_;
  std::string text_;
};

void BM_WholeFileRewriteSet(benchmark::State& state) {
  const ScratchFolder folder;
  if (folder.path().empty()) state.SkipWithError("no scratch folder");
  WholeFileStore store(folder.path() / "prefs.xml");
  const bool sync = state.range(0) != 0;
  std::int32_t value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    if (!store.set(keys()[i], ++value, sync)) {
      state.SkipWithError("write failed");
      break;
    }
    i = (i + 1) % keys().size();
  }
}

}  // namespace

BENCHMARK(BM_SqliteSet);
BENCHMARK(BM_SqliteFrameBatched)->ArgName("sets")->Arg(0)->Arg(1)->Arg(6);
BENCHMARK(BM_SqliteFrameUnbatched)->ArgName("sets")->Arg(6);
BENCHMARK(BM_SqliteGet);
BENCHMARK(BM_MemorySet);
BENCHMARK(BM_MemoryGet);
// 0: rewrite and rename only (survives a process kill, as the SQLite profile does); 1: with fsync.
BENCHMARK(BM_WholeFileRewriteSet)->ArgName("fsync")->Arg(0)->Arg(1);
