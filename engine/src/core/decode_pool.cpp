/*
 * Starts submitted jobs first in, first out on worker threads that sleep on a condition variable;
 * the mutex guards the queue and the stop flag and is released before a job runs, so jobs overlap.
 */
#include "src/core/decode_pool.hpp"

#include <algorithm>

namespace brunt::engine {

DecodePool::DecodePool([[maybe_unused]] unsigned threads, std::function<void()> atThreadEnd)
    : atThreadEnd_(std::move(atThreadEnd)) {
#ifndef __EMSCRIPTEN__
  // hardware_concurrency may return 0 when it cannot tell; the clamp then gives one worker.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  workers_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
#endif
}

DecodePool::~DecodePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void DecodePool::submit(std::function<void()> job) {
  if (workers_.empty()) {
    job();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DecodePool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
  if (atThreadEnd_) atThreadEnd_();
}

}  // namespace brunt::engine
