// Input: touches walk the display tree from the topmost object down, then reach the
// screen-wide listeners; keys and window events go to their own listeners.
#include "engine/input.hpp"

#include <algorithm>

#include "engine/focus.hpp"

namespace brunt::engine {

namespace {

// Collects, topmost first, the objects under the point that listen to touches, and finds
// the topmost one that listens to taps. A group is under the point when one of its
// visible descendants is; it comes after them. Returns whether `o` is under the point.
bool collect(DisplayObject& o, Vec2 p, std::vector<std::shared_ptr<DisplayObject>>& hits, DisplayObject*& topTap) {
  if (!o.isVisible || o.alpha <= 0) return false;  // nor anything inside it
  bool hit = false;
  if (o.kind() == ObjectKind::Group) {
    const auto& g = static_cast<Group&>(o);
    for (size_t i = g.numChildren(); i-- > 0;) {
      if (collect(*g.child(i), p, hits, topTap)) hit = true;
    }
  } else {
    hit = o.hitTest(p);
  }
  if (!hit) return false;
  if (o.hasTouchListeners()) {
    if (auto held = o.weak_from_this().lock()) hits.push_back(std::move(held));
  }
  if (topTap == nullptr && o.hasTapListeners()) topTap = &o;
  return true;
}

}  // namespace

Input::Input() {
  queue_.reserve(64);
  active_.reserve(16);
  listeners_.reserve(16);
  hits_.reserve(64);
}

void Input::queueTouch(TouchPhase phase, int id, float x, float y) {
  if (observer_.touch) observer_.touch(phase, id, x, y);
  Queued q{Queued::Kind::Touch, phase, id, x, y, {}, SystemEvent::FocusLost};
  queue_.push_back(std::move(q));
}

void Input::queueKey(const KeyEvent& key) {
  if (observer_.key) observer_.key(key);
  Queued q{Queued::Kind::Key, TouchPhase::Began, 0, 0, 0, key, SystemEvent::FocusLost};
  queue_.push_back(std::move(q));
}

void Input::queueSystem(SystemEvent event) {
  if (observer_.system) observer_.system(event);
  Queued q{Queued::Kind::System, TouchPhase::Began, 0, 0, 0, {}, event};
  queue_.push_back(std::move(q));
}

ListenerId Input::addScreenTouchListener(TouchHandler handler) {
  auto l = std::make_unique<ScreenListener>();
  l->id = nextId_++;
  l->touch = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

ListenerId Input::addKeyListener(KeyHandler handler) {
  auto l = std::make_unique<ScreenListener>();
  l->id = nextId_++;
  l->key = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

ListenerId Input::addSystemListener(SystemHandler handler) {
  auto l = std::make_unique<ScreenListener>();
  l->id = nextId_++;
  l->system = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

void Input::removeListener(ListenerId id) {
  for (auto& l : listeners_) {
    if (l->id == id) l->dead = true;
  }
  sweep();
}

void Input::removeAllListeners() {
  for (auto& l : listeners_) l->dead = true;
  sweep();
}

void Input::sweep() {
  if (dispatchDepth_ > 0) return;
  std::erase_if(listeners_, [](const std::unique_ptr<ScreenListener>& l) { return l->dead; });
}

Input::Active& Input::activeFor(int id, float x, float y) {
  for (auto& a : active_) {
    if (a.id == id) return a;
  }
  active_.push_back({id, x, y, {}});
  return active_.back();
}

void Input::forget(int id) {
  std::erase_if(active_, [id](const Active& a) { return a.id == id; });
}

void Input::dispatchQueued(Group& root) {
  ++dispatchDepth_;
  // By index: a handler may queue more, which is handled in this same pass.
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Queued q = queue_[i];
    switch (q.kind) {
      case Queued::Kind::Touch:
        lastDevice_ = q.id == 0 ? InputDevice::Mouse : InputDevice::Touch;
        if (pointerHook_) pointerHook_();
        dispatchTouch(root, q);
        break;
      case Queued::Kind::Key:
        // A key's release alone (one held since before) says nothing of the device in use.
        if (q.key.down) lastDevice_ = q.key.keyName.starts_with("Pad") ? InputDevice::Pad : InputDevice::Keyboard;
        dispatchKey(q.key);
        break;
      case Queued::Kind::System: dispatchSystem(q.system); break;
    }
  }
  queue_.clear();
  --dispatchDepth_;
  sweep();
}

void Input::dispatchTouch(Group& root, const Queued& q) {
  if (!multitouch_ && q.id != 0) return;
  if (q.phase == TouchPhase::Began) forget(q.id);  // a finger that never came up
  Active& active = activeFor(q.id, q.x, q.y);

  hits_.clear();
  DisplayObject* topTap = nullptr;
  collect(root, {q.x, q.y}, hits_, topTap);
  std::shared_ptr<DisplayObject> tapHere = topTap != nullptr ? topTap->weak_from_this().lock() : nullptr;
  if (q.phase == TouchPhase::Began) active.beganOn = tapHere;
  // Decided now, from the tree as the finger found it; handlers may change it below.
  const bool isTap = q.phase == TouchPhase::Ended && tapHere && tapHere == active.beganOn.lock();
  const TouchEvent e{q.phase, q.x, q.y, active.xStart, active.yStart, q.id, nullptr};
  if (q.phase == TouchPhase::Ended || q.phase == TouchPhase::Cancelled) forget(q.id);

  bool claimed = false;
  for (size_t i = 0; i < hits_.size() && !claimed; ++i) {
    DisplayObject& o = *hits_[i];
    if (&o != &root && !o.isInTree()) continue;  // removed by an earlier handler
    claimed = o.dispatchTouch(e);
  }
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n && !claimed; ++i) {
    ScreenListener* l = listeners_[i].get();
    if (l->dead || !l->touch) continue;
    claimed = l->touch(e);
  }
  hits_.clear();

  if (isTap && (tapHere.get() == &root || tapHere->isInTree())) {
    tapHere->dispatchTap(TapEvent{q.x, q.y, q.id, nullptr});
  }
}

bool Input::offerKey(const KeyEvent& key) {
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n; ++i) {
    ScreenListener* l = listeners_[i].get();
    if (l->dead || !l->key) continue;
    if (l->key(key)) return true;
  }
  return false;
}

void Input::dispatchKey(const KeyEvent& key) {
  if (offerKey(key)) return;
  if (const std::string_view keyboard = pad::keyboardFor(key.keyName); !keyboard.empty()) {
    // Nobody wanted the pad's own name: it is the keyboard's key it stands for.
    KeyEvent standIn = key;
    standIn.keyName.assign(keyboard);
    if (offerKey(standIn)) return;
    if (unclaimedKey_) unclaimedKey_(standIn);
    return;
  }
  if (unclaimedKey_) unclaimedKey_(key);
}

void Input::tapAt(Group& root, Vec2 point) {
  int id = 0;
  if (multitouch_) {
    auto down = [this](int candidate) {
      return std::any_of(active_.begin(), active_.end(), [candidate](const Active& a) { return a.id == candidate; });
    };
    id = 1;
    while (down(id)) ++id;
  }
  ++dispatchDepth_;
  Queued q{Queued::Kind::Touch, TouchPhase::Began, id, point.x, point.y, {}, SystemEvent::FocusLost};
  dispatchTouch(root, q);
  q.phase = TouchPhase::Ended;
  dispatchTouch(root, q);
  --dispatchDepth_;
  sweep();
}

void Input::dispatchSystem(SystemEvent event) {
  if (event == SystemEvent::QuitRequested) quitRequested_ = true;
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n; ++i) {
    ScreenListener* l = listeners_[i].get();
    if (l->dead || !l->system) continue;
    l->system(event);
  }
}

}  // namespace brunt::engine
