// Tweens: an object's values move from where they are to where they are asked to be.
#include <algorithm>
#include <cmath>

#include "engine/animation.hpp"
#include "engine/display.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

namespace {

double ease(Easing e, double t) {
  switch (e) {
    case Easing::Linear: return t;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return t * (2 - t);
    case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
  }
  return t;
}

// Every property a tween can drive, as a pointer into the props and into the object.
struct Field {
  std::optional<float> TweenProps::*prop;
  float DisplayObject::*value;
};
constexpr Field kFields[] = {
    {&TweenProps::x, &DisplayObject::x},           {&TweenProps::y, &DisplayObject::y},
    {&TweenProps::xScale, &DisplayObject::xScale}, {&TweenProps::yScale, &DisplayObject::yScale},
    {&TweenProps::rotation, &DisplayObject::rotation}, {&TweenProps::alpha, &DisplayObject::alpha},
};

TweenProps captureFrom(const DisplayObject& o, const TweenProps& to) {
  TweenProps from;
  for (const Field& f : kFields) {
    if (to.*f.prop) from.*f.prop = o.*f.value;
  }
  return from;
}

}  // namespace

TweenId Tweens::to(DisplayObject& object, const TweenProps& target, int timeMs, std::function<void()> onComplete,
                   Easing easing, int delayMs) {
  Item item;
  item.id = nextId_++;
  item.object = object.weak_from_this();
  item.raw = &object;
  item.to = target;
  item.startUs = now_ + msToMicros(std::max(0, delayMs));
  item.durationUs = msToMicros(std::max(0, timeMs));
  item.easing = easing;
  item.onComplete = std::move(onComplete);
  item.started = delayMs <= 0;
  item.dead = false;
  // Without a delay the tween starts from the values the object has now; with one, from
  // those it has when the delay is over.
  if (item.started) item.from = captureFrom(object, target);
  items_.push_back(std::move(item));
  return items_.back().id;
}

void Tweens::cancel(TweenId id) {
  for (auto& it : items_) {
    if (it.id == id) it.dead = true;
  }
}

void Tweens::cancelAll(const DisplayObject& object) {
  for (auto& it : items_) {
    if (it.raw == &object) it.dead = true;
  }
}

void Tweens::cancelEverything() {
  for (auto& it : items_) it.dead = true;
}

bool Tweens::isRunning(TweenId id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& it) { return it.id == id && !it.dead; });
}

size_t Tweens::count() const {
  return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return !it.dead; }));
}

void Tweens::advance() {
  advancing_ = true;
  // Tweens started by a completion call begin on the next frame's pass.
  const size_t n = items_.size();
  for (size_t i = 0; i < n; ++i) {
    Item& it = items_[i];
    if (it.dead) continue;
    std::shared_ptr<DisplayObject> object = it.object.lock();
    if (!object) {
      it.dead = true;  // the object is gone: the tween just ends
      continue;
    }
    if (now_ < it.startUs) continue;
    if (!it.started) {
      it.from = captureFrom(*object, it.to);
      it.started = true;
    }
    const int64_t elapsed = now_ - it.startUs;
    if (elapsed >= it.durationUs) {
      for (const Field& f : kFields) {
        if (it.to.*f.prop) (*object).*f.value = *(it.to.*f.prop);
      }
      it.dead = true;
      // Moved out first: the call may start tweens and grow the list under our feet.
      std::function<void()> done = std::move(it.onComplete);
      if (done) done();
      continue;
    }
    const double k = ease(it.easing, static_cast<double>(elapsed) / static_cast<double>(it.durationUs));
    for (const Field& f : kFields) {
      const auto& target = it.to.*f.prop;
      if (!target) continue;
      const double a = *(it.from.*f.prop), b = *target;
      (*object).*f.value = static_cast<float>(a + (b - a) * k);
    }
  }
  advancing_ = false;
  std::erase_if(items_, [](const Item& it) { return it.dead; });
}

}  // namespace brunt::engine
