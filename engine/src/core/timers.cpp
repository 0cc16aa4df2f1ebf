// Timers fire on exact engine time: when the clock reaches their due time, in due order.
#include <algorithm>
#include <limits>

#include "engine/animation.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

TimerId Timers::performWithDelay(int delayMs, std::function<void()> fn, int iterations) {
  Item item;
  item.id = nextId_++;
  item.periodUs = msToMicros(std::max(0, delayMs));
  item.dueUs = now_ + item.periodUs;
  item.remainingUs = item.periodUs;
  item.left = std::max(0, iterations);
  item.paused = false;
  item.dead = false;
  item.fn = std::move(fn);
  items_.push_back(std::move(item));
  return items_.back().id;
}

void Timers::cancel(TimerId id) {
  for (auto& it : items_) {
    if (it.id == id) it.dead = true;
  }
}

void Timers::pause(TimerId id) {
  for (auto& it : items_) {
    if (it.id == id && !it.dead && !it.paused) {
      it.paused = true;
      it.remainingUs = std::max<int64_t>(0, it.dueUs - now_);
    }
  }
}

void Timers::resume(TimerId id) {
  for (auto& it : items_) {
    if (it.id == id && !it.dead && it.paused) {
      it.paused = false;
      it.dueUs = now_ + it.remainingUs;
    }
  }
}

bool Timers::isActive(TimerId id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& it) { return it.id == id && !it.dead; });
}

bool Timers::isPaused(TimerId id) const {
  return std::any_of(items_.begin(), items_.end(),
                     [id](const Item& it) { return it.id == id && !it.dead && it.paused; });
}

int64_t Timers::remainingUs(TimerId id) const {
  for (const auto& it : items_) {
    if (it.id == id && !it.dead) return it.paused ? it.remainingUs : std::max<int64_t>(0, it.dueUs - now_);
  }
  return 0;
}

void Timers::cancelAll() {
  for (auto& it : items_) it.dead = true;
}

void Timers::fireDue() {
  // Timers made while firing wait for the next frame, so a timer that starts itself again
  // at no delay cannot hold the frame forever.
  const size_t n = items_.size();
  for (;;) {
    size_t best = n;
    for (size_t i = 0; i < n; ++i) {
      const Item& it = items_[i];
      if (it.dead || it.paused || it.dueUs > now_) continue;
      // Ties go to the timer made first (the smaller id).
      if (best == n || it.dueUs < items_[best].dueUs || (it.dueUs == items_[best].dueUs && it.id < items_[best].id))
        best = i;
    }
    if (best == n) break;
    Item& it = items_[best];
    const bool last = it.left == 1;
    if (last) it.dead = true;
    if (it.left > 1) --it.left;
    // Repeats count from the due time, not from the frame that fired, so they never drift.
    // A repeating timer of no delay fires once a frame.
    it.dueUs = it.periodUs > 0 ? it.dueUs + it.periodUs : now_ + 1;
    // Moved out for the call: it may cancel this timer or make others.
    std::function<void()> fn = std::move(it.fn);
    if (fn) fn();
    if (!last && !items_[best].dead) items_[best].fn = std::move(fn);
  }
  std::erase_if(items_, [](const Item& it) { return it.dead; });
}

TimerId TimerGroup::add(int delayMs, std::function<void()> fn, int iterations) {
  // Forget timers that are over, so the list stays as long as the live set.
  std::erase_if(ids_, [this](TimerId id) { return !timers_.isActive(id); });
  const TimerId id = timers_.performWithDelay(delayMs, std::move(fn), iterations);
  ids_.push_back(id);
  return id;
}

void TimerGroup::cancel(TimerId id) {
  timers_.cancel(id);
  std::erase(ids_, id);
}

void TimerGroup::pauseAll() {
  for (TimerId id : ids_) timers_.pause(id);
}

void TimerGroup::resumeAll() {
  for (TimerId id : ids_) timers_.resume(id);
}

void TimerGroup::cancelAll() {
  for (TimerId id : ids_) timers_.cancel(id);
  ids_.clear();
}

size_t TimerGroup::activeCount() const {
  return static_cast<size_t>(
      std::count_if(ids_.begin(), ids_.end(), [this](TimerId id) { return timers_.isActive(id); }));
}

}  // namespace brunt::engine
