#include "engine/core/usable_cores.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {
namespace {

// The count follows the cores the caller may use, not the machine's: a thread pinned to one core
// sees one however many the machine has.
TEST(UsableCores, FollowsTheAffinityMaskNotTheMachine) {
  const int all = usableCores();
  EXPECT_GE(all, 1);
  EXPECT_LE(all, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
#ifdef __linux__
  int pinned = 0;
  std::thread([&pinned] {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &mask)) {
        CPU_ZERO(&mask);
        CPU_SET(cpu, &mask);
        break;
      }
    ASSERT_EQ(sched_setaffinity(0, sizeof mask, &mask), 0);
    pinned = usableCores();
  }).join();
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(usableCores(), all) << "the test's own thread keeps its cores";
#endif
}

}  // namespace
}  // namespace engine
