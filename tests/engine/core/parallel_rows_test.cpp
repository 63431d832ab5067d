// Work split into row ranges over a few threads: every row is handed out exactly once, whatever
// the count and the rows a thread is worth.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/parallel_rows.h"

namespace {

TEST(ParallelRows, EveryRowIsDoneExactlyOnce) {
  struct Case {
    int count, minRowsPerThread;
  };
  for (const Case c : {Case{0, 8}, Case{1, 8}, Case{7, 8}, Case{9, 1}, Case{100, 3}, Case{1000, 0}, Case{4097, 24}}) {
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(c.count));
    engine::parallelRows(c.count, c.minRowsPerThread, [&](int begin, int end) {
      for (int i = begin; i < end; ++i) ++done[static_cast<std::size_t>(i)];
    });
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(done[static_cast<std::size_t>(i)].load(), 1) << "row " << i << " of " << c.count;
    }
  }
}

}  // namespace
