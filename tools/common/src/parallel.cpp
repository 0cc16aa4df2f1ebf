/*
 * Calls work for each index below count on several threads, the caller's among them, and returns
 * when all have finished.
 */
#include "tools/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace brunt::tools {

void runParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // Reading and raising next is one atomic step, so no index is handed out twice.
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  const std::size_t threads = std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(count, 1));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
}

}  // namespace brunt::tools
