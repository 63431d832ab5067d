#pragma once
// Splits work made of independent rows (the rows of a picture, say) over a few threads and
// returns when every row is done. The calling thread takes a share; small jobs stay on it.
#include <functional>

namespace engine {

// Calls rows(begin, end) for contiguous ranges covering [0, count), each range on one thread;
// a thread is only worth it for at least minRowsPerThread rows. rows must be safe to run on
// several threads at once (it reads shared data and writes only its own rows).
void parallelRows(int count, int minRowsPerThread, const std::function<void(int begin, int end)>& rows);

}  // namespace engine
