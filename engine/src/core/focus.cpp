// Keyboard and pad navigation over the current scene's controls.
#include "engine/focus.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/input.hpp"
#include "engine/scene.hpp"

namespace brunt::engine {

namespace {

Vec2 centreOf(const Rect& r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

bool isAny(std::string_view key, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

// Visible and not faded out, up to the stage: a hidden group hides what is inside it.
bool shows(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p != nullptr; p = p->parent()) {
    if (!p->isVisible || p->alpha <= 0) return false;
  }
  return true;
}

}  // namespace

std::string_view pad::keyboardFor(std::string_view padKey) {
  if (padKey == kLeft) return "Left";
  if (padKey == kRight) return "Right";
  if (padKey == kUp) return "Up";
  if (padKey == kDown) return "Down";
  if (padKey == kSouth) return "Space";
  if (padKey == kEast) return "Escape";
  if (padKey == kStart) return "P";
  return {};
}

Focus::Focus(Input& input, SceneManager& scenes, const Screen& screen)
    : input_(input), scenes_(scenes), screen_(screen) {
  controls_.reserve(64);
  bounds_.reserve(64);
  rows_.reserve(64);
  scratch_.reserve(64);
  sortedControls_.reserve(64);
  sortedBounds_.reserve(64);
  sortedRows_.reserve(64);
}

bool Focus::sync() {
  const Group* view = scenes_.currentView();
  if (view != view_ || scenes_.completedSwitches() != switches_) {
    // A new screen starts without a highlight, on its first control.
    view_ = view;
    switches_ = scenes_.completedSwitches();
    target_.reset();
    shown_ = false;
  }
  return view != nullptr && !scenes_.inTransition();
}

bool Focus::live(const DisplayObject& o) const {
  if (!o.focusable || !(o.hasTouchListeners() || o.hasTapListeners()) || !shows(o)) return false;
  // A finger could not reach a control whose middle lies off screen (a parked postcard).
  if (!screen_.visibleArea().contains(centreOf(o.contentBounds()))) return false;
  const Scene* scene = scenes_.current();
  return scene == nullptr || scene->focusAllows(o);
}

void Focus::collect(DisplayObject& o) {
  if (!o.isVisible || o.alpha <= 0) return;
  if (live(o)) controls_.push_back(&o);
  if (o.kind() != ObjectKind::Group) return;
  for (const auto& child : static_cast<Group&>(o).children()) collect(*child);
}

void Focus::order() {
  // Rows from the top: a control joins the row whose first control it overlaps by half
  // the smaller height; each row reads from the left. The buffers keep their capacity, so
  // a key on the pause screen of a run allocates nothing.
  const size_t n = controls_.size();
  bounds_.clear();
  for (DisplayObject* o : controls_) bounds_.push_back(o->contentBounds());
  scratch_.resize(n);
  std::iota(scratch_.begin(), scratch_.end(), size_t{0});
  auto byTop = [this](size_t a, size_t b) {
    return bounds_[a].yMin != bounds_[b].yMin ? bounds_[a].yMin < bounds_[b].yMin : a < b;
  };
  std::sort(scratch_.begin(), scratch_.end(), byTop);
  rows_.assign(n, 0);
  int row = -1;
  Rect band{};
  for (size_t i : scratch_) {
    const Rect& r = bounds_[i];
    const float overlap = std::min(r.yMax, band.yMax) - std::max(r.yMin, band.yMin);
    if (row < 0 || overlap < 0.5f * std::min(r.height(), band.height())) {
      ++row;
      band = r;
    }
    rows_[i] = row;
  }
  auto byReading = [this](size_t a, size_t b) {
    if (rows_[a] != rows_[b]) return rows_[a] < rows_[b];
    const float xa = centreOf(bounds_[a]).x, xb = centreOf(bounds_[b]).x;
    return xa != xb ? xa < xb : a < b;
  };
  std::sort(scratch_.begin(), scratch_.end(), byReading);
  sortedControls_.clear();
  sortedBounds_.clear();
  sortedRows_.clear();
  for (size_t i : scratch_) {
    sortedControls_.push_back(controls_[i]);
    sortedBounds_.push_back(bounds_[i]);
    sortedRows_.push_back(rows_[i]);
  }
  controls_.swap(sortedControls_);
  bounds_.swap(sortedBounds_);
  rows_.swap(sortedRows_);
}

const std::vector<DisplayObject*>& Focus::controls() {
  controls_.clear();
  bounds_.clear();
  rows_.clear();
  if (!sync()) return controls_;
  collect(*const_cast<Group*>(view_));
  order();
  return controls_;
}

DisplayObject* Focus::focused() {
  if (!sync() || !shown_) return nullptr;
  auto held = target_.lock();
  if (held && held->isInTree() && live(*held)) return held.get();
  // The control went (hidden, left the screen): the first one takes the highlight.
  const auto& all = controls();
  target_.reset();
  if (all.empty()) return nullptr;
  target_ = all.front()->weak_from_this();
  return all.front();
}

const Rect* Focus::highlight() {
  DisplayObject* o = focused();
  if (o == nullptr) return nullptr;
  ring_ = o->contentBounds();
  return &ring_;
}

void Focus::move(Move m) {
  const auto& all = controls();
  if (all.empty()) return;
  const auto held = target_.lock();
  const auto it = std::find(all.begin(), all.end(), held.get());
  if (!shown_ || it == all.end()) {
    // The first key shows where the highlight is; it does not move it yet.
    shown_ = true;
    if (it == all.end()) target_ = all.front()->weak_from_this();
    return;
  }
  const size_t i = static_cast<size_t>(it - all.begin()), n = all.size();
  size_t next = i;
  if (m == Move::Next) next = (i + 1) % n;
  if (m == Move::Previous) next = (i + n - 1) % n;
  if (m == Move::Up || m == Move::Down) {
    const int lastRow = rows_.back();
    int row = rows_[i] + (m == Move::Down ? 1 : -1);
    if (row < 0) row = lastRow;
    if (row > lastRow) row = 0;
    const float x = centreOf(bounds_[i]).x;
    float best = 0;
    bool found = false;
    for (size_t j = 0; j < n; ++j) {
      if (rows_[j] != row) continue;
      const float d = std::fabs(centreOf(bounds_[j]).x - x);
      if (!found || d < best) {
        best = d;
        next = j;
        found = true;
      }
    }
  }
  target_ = all[next]->weak_from_this();
}

void Focus::press(DisplayObject* target) {
  Group* view = const_cast<Group*>(view_);
  Group* root = view != nullptr && view->parent() != nullptr ? view->parent() : view;
  if (root == nullptr) return;
  const Vec2 at = target != nullptr ? centreOf(target->contentBounds()) : Vec2{screen_.centerX(), screen_.centerY()};
  input_.tapAt(*root, at);
}

bool Focus::onKey(const KeyEvent& key) {
  const std::string_view k = key.keyName;
  const bool moveKey = isAny(k, {"Left", "Right", "Up", "Down"});
  const bool pressKey = isAny(k, {"Return", "Keypad Enter", "Space"});
  const bool backKey = k == "Escape";
  if (!moveKey && !pressKey && !backKey) return false;
  if (!key.down) return true;
  if (!sync()) return true;
  if (moveKey) {
    const Move m = k == "Left" ? Move::Previous : k == "Right" ? Move::Next : k == "Up" ? Move::Up : Move::Down;
    move(m);
    return true;
  }
  if (key.repeat) return true;  // one press, one tap
  if (pressKey) {
    DisplayObject* target = focused();
    if (target != nullptr) {
      press(target);
    } else if (controls().empty()) {
      press(nullptr);
    } else {
      move(Move::Next);  // hidden: shows the highlight first
    }
    return true;
  }
  const Scene* scene = scenes_.current();
  if (scene == nullptr) return false;
  for (const auto& name : scene->backControls()) {
    DisplayObject* o = scenes_.findInCurrent(name);
    if (o != nullptr && live(*o)) {
      press(o);
      return true;
    }
  }
  return false;
}

}  // namespace brunt::engine
