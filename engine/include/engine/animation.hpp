#pragma once
// Tweens, one-shot and repeating timers, and the timer manager. All run on engine time.
// A 500 ms timer started on a frame fires on exactly the 15th frame after it.
// Handles to display objects are weak: a tween whose object is gone just ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brunt::engine {

class DisplayObject;

using TweenId = uint64_t;
using TimerId = uint64_t;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutExpo };

// Only the values given are animated: tweens.to(hero, {.y = 200.0f}, 300).
struct TweenProps {
  std::optional<float> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{};
};

class Tweens {
 public:
  explicit Tweens(const int64_t& nowUs) : now_(nowUs) { items_.reserve(64); }
  // Animates the object from its values now to `to` over timeMs (after delayMs); calls
  // onComplete once when done (not when cancelled). The end values are set exactly.
  TweenId to(DisplayObject& object, const TweenProps& to, int timeMs, std::function<void()> onComplete = {},
             Easing easing = Easing::Linear, int delayMs = 0);
  void cancel(TweenId id);
  void cancelAll(const DisplayObject& object);
  void cancelEverything();
  bool isRunning(TweenId id) const;
  size_t count() const;
  // Engine side: step 5 of the tick.
  void advance();

 private:
  struct Item {
    TweenId id;
    std::weak_ptr<DisplayObject> object;
    const DisplayObject* raw;
    TweenProps from, to;
    int64_t startUs, durationUs;
    Easing easing;
    std::function<void()> onComplete;
    bool started, dead;
  };
  const int64_t& now_;
  std::vector<Item> items_;
  TweenId nextId_ = 1;
  bool advancing_ = false;
};

class Timers {
 public:
  explicit Timers(const int64_t& nowUs) : now_(nowUs) { items_.reserve(64); }
  // Calls fn after delayMs, `iterations` times (0 = forever), every delayMs.
  TimerId performWithDelay(int delayMs, std::function<void()> fn, int iterations = 1);
  void cancel(TimerId id);
  // A paused timer keeps its remaining time; resume starts counting it again.
  void pause(TimerId id);
  void resume(TimerId id);
  bool isActive(TimerId id) const;  // scheduled, paused or not
  bool isPaused(TimerId id) const;
  int64_t remainingUs(TimerId id) const;  // 0 when not active
  void cancelAll();
  // Engine side: step 3 of the tick; fires due timers in due order.
  void fireDue();

 private:
  struct Item {
    TimerId id;
    int64_t dueUs, periodUs, remainingUs;
    int left;  // 0 = forever
    bool paused, dead;
    std::function<void()> fn;
  };
  const int64_t& now_;
  std::vector<Item> items_;
  TimerId nextId_ = 1;
};

// The timer manager: a set of timers that can be paused, resumed or cancelled at once.
class TimerGroup {
 public:
  // Room for a few timers from the start, so that one started mid-game (a run's dash)
  // allocates nothing.
  explicit TimerGroup(Timers& timers) : timers_(timers) { ids_.reserve(8); }
  ~TimerGroup() { cancelAll(); }
  TimerGroup(const TimerGroup&) = delete;
  TimerGroup& operator=(const TimerGroup&) = delete;
  TimerId add(int delayMs, std::function<void()> fn, int iterations = 1);
  void cancel(TimerId id);
  void pauseAll();
  void resumeAll();
  void cancelAll();
  size_t activeCount() const;

 private:
  Timers& timers_;
  std::vector<TimerId> ids_;
};

}  // namespace brunt::engine
