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

bool Focus::showOn(DisplayObject& control) {
  const auto& all = controls();
  if (std::find(all.begin(), all.end(), &control) == all.end()) return false;
  target_ = control.weak_from_this();
  shown_ = true;
  return true;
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
  const size_t i = static_cast<size_t>(it - all.begin());
  const std::optional<size_t> next = nearestToward(bounds_, i, m);
  if (next) target_ = all[*next]->weak_from_this();
}

std::optional<size_t> Focus::nearestToward(const std::vector<Rect>& rects, size_t from, Move m) {
  // Along: the axis of the arrow, across: the other one. A control lies that way when its
  // near edge is past the highlighted one's middle and its middle past its far edge: a big
  // button a little lower in the same row is beside a small one, not below it, and two
  // that overlap by a hair still follow each other; one not level with it must lie within
  // 45 degrees of the arrow, so Left never lands a row further down. Those level with the highlighted one
  // (overlapping it across) come first; then the nearest, counting the gap along the
  // arrow thirteen times the offset aside (squared), so the one in line wins over the one
  // a little nearer but far aside.
  const bool horizontal = m == Move::Left || m == Move::Right;
  const float sign = (m == Move::Right || m == Move::Down) ? 1.0f : -1.0f;
  // Coordinates along the arrow grow the way it points.
  auto nearEdge = [&](const Rect& r) { return sign > 0 ? (horizontal ? r.xMin : r.yMin) : -(horizontal ? r.xMax : r.yMax); };
  auto farEdge = [&](const Rect& r) { return sign > 0 ? (horizontal ? r.xMax : r.yMax) : -(horizontal ? r.xMin : r.yMin); };
  auto crossLo = [horizontal](const Rect& r) { return horizontal ? r.yMin : r.xMin; };
  auto crossHi = [horizontal](const Rect& r) { return horizontal ? r.yMax : r.xMax; };
  const Rect& a = rects[from];
  const float aMid = (nearEdge(a) + farEdge(a)) / 2, aCross = (crossLo(a) + crossHi(a)) / 2;
  std::optional<size_t> best;
  bool bestLevel = false;
  float bestScore = 0;
  for (size_t j = 0; j < rects.size(); ++j) {
    if (j == from) continue;
    const Rect& b = rects[j];
    if (nearEdge(b) < aMid || (nearEdge(b) + farEdge(b)) / 2 < farEdge(a)) continue;
    const bool level = std::min(crossHi(a), crossHi(b)) > std::max(crossLo(a), crossLo(b));
    const float gap = std::max(0.0f, nearEdge(b) - farEdge(a));
    const float aside = (crossLo(b) + crossHi(b)) / 2 - aCross;
    if (!level && std::fabs(aside) > (nearEdge(b) + farEdge(b)) / 2 - aMid) continue;
    const float score = 13 * gap * gap + aside * aside;
    if (!best || (level != bestLevel ? level : score < bestScore)) {
      best = j;
      bestLevel = level;
      bestScore = score;
    }
  }
  return best;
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
    const Move m = k == "Left" ? Move::Left : k == "Right" ? Move::Right : k == "Up" ? Move::Up : Move::Down;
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
      move(Move::Right);  // hidden: shows the highlight first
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
