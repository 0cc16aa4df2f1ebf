#pragma once
// Worker threads that decode pictures while the scene that asked for them is still being
// built: a city's seventy pictures decode side by side instead of one after the other.
// Jobs run in the order they came; a job still queued when the pool goes is dropped (its
// future reports a broken promise), a running one is waited for. In the browser there are
// no threads: a job runs at once, where it is submitted.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brunt::engine {

class DecodePool {
 public:
  // `threads` workers (0: as many as the processor has, at most 8); each runs `atThreadEnd`
  // (may be empty) last, on its own thread.
  explicit DecodePool(unsigned threads = 0, std::function<void()> atThreadEnd = {});
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void submit(std::function<void()> job);

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::function<void()> atThreadEnd_;
  std::vector<std::thread> workers_;
};

}  // namespace brunt::engine
