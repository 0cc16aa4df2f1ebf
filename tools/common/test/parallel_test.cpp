// Every file is made exactly once, whatever the number of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "tools/parallel.hpp"

namespace brunt::tools {
namespace {

TEST(RunParallel, CallsEveryIndexOnce) {
  for (const std::size_t count : {0u, 1u, 7u, 200u}) {
    // Zero jobs must still do the work on one thread, and 64 is more than the indexes that counts
    // 0, 1 and 7 have to give.
    for (const unsigned jobs : {0u, 1u, 3u, 64u}) {
      // The counters are atomic so that two threads calling the same index would show up as 2.
      std::vector<std::atomic<int>> calls(count);
      runParallel(count, jobs, [&](std::size_t i) { ++calls[i]; });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i].load(), 1) << count << " on " << jobs << ": " << i;
    }
  }
}

TEST(RunParallel, UsesNoMoreThreadsThanAskedOrNeeded) {
  auto threadsUsed = [](std::size_t count, unsigned jobs) {
    // Guards the set, which several workers fill. The sleep is outside the lock, so that the
    // workers can overlap.
    std::mutex m;
    std::set<std::thread::id> ids;
    runParallel(count, jobs, [&](std::size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // so a second thread gets a turn
      std::lock_guard<std::mutex> lock(m);
      ids.insert(std::this_thread::get_id());
    });
    return ids.size();
  };
  EXPECT_EQ(threadsUsed(20, 1), 1u);
  EXPECT_LE(threadsUsed(20, 3), 3u);
  EXPECT_GE(threadsUsed(20, 3), 2u);
  // Two indexes can occupy two threads at most, although 64 were allowed.
  EXPECT_LE(threadsUsed(2, 64), 2u);
}

}  // namespace
}  // namespace brunt::tools
