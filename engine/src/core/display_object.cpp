// Display objects: transforms, bounds, listeners and removal.
#include <algorithm>

#include "engine/animation.hpp"
#include "engine/display.hpp"
#include "engine/display_context.hpp"

namespace brunt::engine {

namespace {

// One counter serves all objects, so an id taken from one object does not match a listener on
// another.
ListenerId nextObjectListenerId = 1;

// Keeps an object alive while its own handler runs (the handler may drop the last owner).
std::shared_ptr<DisplayObject> keepAlive(DisplayObject& o) { return o.weak_from_this().lock(); }

}  // namespace

DisplayObject::~DisplayObject() = default;

Affine DisplayObject::localTransform() const {
  Affine m = Affine::make(x, y, rotation, xScale, yScale);
  if (kind_ == ObjectKind::Group) return m;
  // The local frame starts at the top-left corner; the anchor is where (x, y) sits.
  const float ax = anchorX * width(), ay = anchorY * height();
  // Moves the origin back by the anchor offset after scale and rotation. A 100 x 40 object at
  // (200, 100), anchors 0.5, scale 2 and no rotation starts at (200 - 2 * 50, 100 - 2 * 20) =
  // (100, 60).
  m.tx -= m.a * ax + m.c * ay;
  m.ty -= m.b * ax + m.d * ay;
  return m;
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each parent multiplies from the left, so its transform applies after the child's.
  for (const Group* p = parent_; p != nullptr; p = p->parent_) m = p->localTransform() * m;
  return m;
}

// The upright box around the four transformed corners: a 100 x 40 object turned by 90 degrees
// gives 40 x 100. For a tilted object it is larger than the shape, which is why hitTest() works in
// local coordinates instead.
Rect DisplayObject::contentBounds() const {
  const Affine m = contentTransform();
  const float w = width(), h = height();
  const Vec2 corners[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& c : corners) {
    r.xMin = std::min(r.xMin, c.x);
    r.yMin = std::min(r.yMin, c.y);
    r.xMax = std::max(r.xMax, c.x);
    r.yMax = std::max(r.yMax, c.y);
  }
  return r;
}

bool DisplayObject::hitTest(Vec2 contentPoint) const {
  const Vec2 p = contentToLocal(contentPoint);
  return p.x >= 0 && p.y >= 0 && p.x <= width() && p.y <= height();
}

void DisplayObject::removeSelf() {
  // Detaching may drop the last owner, so this reference holds the object until the method
  // returns.
  auto keep = keepAlive(*this);
  onRemoved();
  if (parent_ != nullptr) parent_->detach(this);
}

void DisplayObject::onRemoved() {
  display_->tweens().cancelAll(*this);
  removeAllListeners();
}

ListenerId DisplayObject::addTouchListener(TouchHandler handler) {
  auto l = std::make_unique<Listener>();
  l->id = nextObjectListenerId++;
  l->touch = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

ListenerId DisplayObject::addTapListener(TapHandler handler) {
  auto l = std::make_unique<Listener>();
  l->id = nextObjectListenerId++;
  l->tap = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

void DisplayObject::removeListener(ListenerId id) {
  for (auto& l : listeners_) {
    // Marked first and erased by the sweep, because a handler may remove itself while it runs. An
    // unknown id changes nothing.
    if (l->id == id) l->dead = true;
  }
  sweepListeners();
}

void DisplayObject::removeAllListeners() {
  for (auto& l : listeners_) l->dead = true;
  sweepListeners();
}

void DisplayObject::sweepListeners() {
  if (dispatchDepth_ > 0) return;  // the running dispatch sweeps when it is done
  std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->dead; });
}

bool DisplayObject::hasTouchListeners() const {
  // Dead listeners can linger until a dispatch ends, so they are not counted.
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [](const std::unique_ptr<Listener>& l) { return !l->dead && l->touch; });
}

bool DisplayObject::hasTapListeners() const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [](const std::unique_ptr<Listener>& l) { return !l->dead && l->tap; });
}

// Offers the event to the listeners in the order they were added, until one returns true and
// claims it. While dispatchDepth_ is above 0 nothing is erased, so the indexes and the running
// handler stay valid; with nested dispatches only the outermost sweeps.
template <class Event, class Handler>
bool DisplayObject::dispatch(const Event& e, Handler Listener::*which) {
  auto keep = keepAlive(*this);
  ++dispatchDepth_;
  bool claimed = false;
  // Listeners added by a handler wait for the next event.
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n && !claimed; ++i) {
    Listener* l = listeners_[i].get();
    if (l->dead || !(l->*which)) continue;
    claimed = (l->*which)(e);
  }
  --dispatchDepth_;
  sweepListeners();
  return claimed;
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
  // Copied so that target can name this object without changing the caller's event.
  TouchEvent ev = e;
  ev.target = this;
  return dispatch(ev, &Listener::touch);
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
  TapEvent ev = e;
  ev.target = this;
  return dispatch(ev, &Listener::tap);
}

}  // namespace brunt::engine
