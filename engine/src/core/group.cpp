// Groups: ordered children, moves between groups, look-up by name and bounds.
#include <algorithm>

#include "engine/display.hpp"
#include "engine/log.hpp"

namespace brunt::engine {

namespace {

// Adds the bounds of an object whose local frame maps to the target frame through `m`.
void addBounds(const DisplayObject& o, const Affine& m, Rect& r, bool& any) {
  // A group adds nothing of its own: only leaves that are not hidden count, so an empty group
  // leaves r and any untouched.
  if (o.kind() == ObjectKind::Group) {
    for (const auto& c : static_cast<const Group&>(o).children()) {
      if (c->isVisible) addBounds(*c, m * c->localTransform(), r, any);
    }
    return;
  }
  const float w = o.width(), h = o.height();
  // Rotation can make any corner the extreme, so all four are mapped: a 10 by 4 object turned 90
  // degrees about the origin spans x -4 to 0 and y 0 to 10.
  for (Vec2 p : {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}) {
    const Vec2 q = m.apply(p);
    if (!any) {
      r = {q.x, q.y, q.x, q.y};
      any = true;
      continue;
    }
    r.xMin = std::min(r.xMin, q.x);
    r.yMin = std::min(r.yMin, q.y);
    r.xMax = std::max(r.xMax, q.x);
    r.yMax = std::max(r.yMax, q.y);
  }
}

}  // namespace

Group::~Group() {
  // Children someone else still holds outlive the group, but no longer belong to it.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Group::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

void Group::insert(DisplayObject* object) { insert(children_.size() + 1, object); }

void Group::insert(size_t index, DisplayObject* object) {
  if (object == nullptr) return;
  // Climbs from this group to the root; meeting the object on the way means the insert would close
  // a loop of parents.
  for (const Group* g = this; g != nullptr; g = g->parent_) {
    if (g == object) {
      log::error("a group cannot be inserted into itself or its own subtree");
      return;
    }
  }
  // This reference keeps the object alive while it has no parent, since the result of detach below
  // is dropped.
  std::shared_ptr<DisplayObject> held = object->weak_from_this().lock();
  if (!held) {
    log::error("insert: the object was not made by the display");
    return;
  }
  if (object->parent_ != nullptr) object->parent_->detach(object);
  // Clamped after the detach, which may have shortened this very list: with A, B, C, inserting A
  // at 3 leaves B, C, and 3 becomes 2, the end.
  adopt(std::move(held), std::min(index, children_.size()));
}

void Group::adopt(std::shared_ptr<DisplayObject> object, size_t index) {
  object->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

// Only unlinks, without calling onRemoved, so a move between groups does not count as a removal.
std::shared_ptr<DisplayObject> Group::detach(DisplayObject* object) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [object](const std::shared_ptr<DisplayObject>& c) { return c.get() == object; });
  if (it == children_.end()) return nullptr;
  std::shared_ptr<DisplayObject> held = std::move(*it);
  children_.erase(it);
  held->parent_ = nullptr;
  return held;
}

void Group::remove(DisplayObject* object) {
  if (object != nullptr && object->parent_ == this) object->removeSelf();
}

void Group::removeAll() {
  while (!children_.empty()) children_.back()->removeSelf();
}

int Group::indexOf(const DisplayObject* object) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

DisplayObject* Group::findByName(std::string_view wanted) const {
  if (wanted.empty()) return nullptr;
  // Backwards, so the child drawn last wins among equal names; a group's own name is tried before
  // its contents.
  for (size_t i = children_.size(); i-- > 0;) {
    DisplayObject* c = children_[i].get();
    if (c->name == wanted) return c;
    if (c->kind() == ObjectKind::Group) {
      if (DisplayObject* found = static_cast<const Group*>(c)->findByName(wanted)) return found;
    }
  }
  return nullptr;
}

// In the group's own coordinates: its own transform is left out.
Rect Group::localBounds() const {
  Rect r;
  bool any = false;
  for (const auto& c : children_) {
    if (c->isVisible) addBounds(*c, c->localTransform(), r, any);
  }
  return r;
}

Rect Group::contentBounds() const {
  const Affine m = contentTransform();
  Rect r;
  bool any = false;
  addBounds(*this, m, r, any);
  // With no leaf to measure, the result is a zero-size rectangle at the group's origin.
  if (!any) {
    const Vec2 o = m.apply({0, 0});
    r = {o.x, o.y, o.x, o.y};
  }
  return r;
}

// The children stay attached; only the notice travels down the subtree, parent first.
void Group::onRemoved() {
  DisplayObject::onRemoved();
  for (auto& c : children_) c->onRemoved();
}

}  // namespace brunt::engine
