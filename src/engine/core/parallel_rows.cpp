#include "engine/core/parallel_rows.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/spare_threads.h"

namespace engine {

namespace {

// Pictures are painted while the game starts, beside the GL driver's own threads: a few helpers
// are enough.
constexpr int kMaxThreads = 8;

int threadsFor(int count, int minRowsPerThread) {
  if (!kSpareThreads) return 1;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(count / std::max(minRowsPerThread, 1), 1, std::min(cores, kMaxThreads));
}

}  // namespace

void parallelRows(int count, int minRowsPerThread, const std::function<void(int begin, int end)>& rows) {
  if (count <= 0) return;
  const int threads = threadsFor(count, minRowsPerThread);
  if (threads == 1) {
    rows(0, count);
    return;
  }
  const auto edge = [&](int i) { return static_cast<int>(static_cast<long long>(count) * i / threads); };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(threads - 1));
  int spawned = 1;  // ranges 1 .. spawned - 1 run on helpers, the first and any left here
  for (; spawned < threads; ++spawned) {
    try {
      helpers.emplace_back(std::cref(rows), edge(spawned), edge(spawned + 1));
    } catch (const std::system_error&) {
      break;  // no thread to be had
    }
  }
  rows(0, edge(1));
  if (spawned < threads) rows(edge(spawned), count);
  for (std::thread& t : helpers) t.join();
}

}  // namespace engine
