/*
 * Wraps the engine's registration calls so that each id handed out is also noted in a list owned
 * by the visit. Removing one listener early takes it off both the engine and its list, while end()
 * and the destructor go through release(), which hands the remaining ids back. The leaving_ and
 * ended_ flags gate scene switches, apart from that bookkeeping.
 */
#include "game/common/scene_visit.hpp"

#include <algorithm>

#include "game/common/scene_support.hpp"

namespace brunt::game {

SceneVisit::SceneVisit(engine::Engine& engine, engine::Group& view)
    : engine_(engine), view_(view), timers_(engine.timers()) {}

SceneVisit::~SceneVisit() { release(); }

engine::ListenerId SceneVisit::everyFrame(std::function<void()> fn) {
  const engine::ListenerId id = engine_.addFrameListener(std::move(fn));
  frameListeners_.push_back(id);
  return id;
}

void SceneVisit::stopFrame(engine::ListenerId& id) {
  if (id == 0) return;
  engine_.removeFrameListener(id);
  std::erase(frameListeners_, id);
  // Cleared last, since both removals above need the id; a second call with the same variable then
  // does nothing.
  id = 0;
}

engine::ListenerId SceneVisit::onScreenTouch(engine::TouchHandler handler) {
  const engine::ListenerId id = engine_.input().addScreenTouchListener(std::move(handler));
  inputListeners_.push_back(id);
  return id;
}

engine::ListenerId SceneVisit::onKey(engine::KeyHandler handler) {
  const engine::ListenerId id = engine_.input().addKeyListener(std::move(handler));
  inputListeners_.push_back(id);
  return id;
}

engine::ListenerId SceneVisit::onKeyPress(std::initializer_list<std::string_view> keys, std::function<bool()> fn) {
  // The names are copied into strings the handler owns, because the initializer list's array does
  // not outlive this call.
  std::vector<std::string> names(keys.begin(), keys.end());
  return onKey([names = std::move(names), fn = std::move(fn)](const engine::KeyEvent& k) {
    if (!k.down || k.repeat) return false;
    if (std::find(names.begin(), names.end(), k.keyName) == names.end()) return false;
    return fn();
  });
}

engine::ListenerId SceneVisit::onSystemEvent(engine::SystemHandler handler) {
  const engine::ListenerId id = engine_.input().addSystemListener(std::move(handler));
  inputListeners_.push_back(id);
  return id;
}

void SceneVisit::removeListener(engine::ListenerId& id) {
  if (id == 0) return;
  engine_.input().removeListener(id);
  std::erase(inputListeners_, id);
  id = 0;
}

engine::TweenId SceneVisit::tween(engine::DisplayObject& object, const engine::TweenProps& to, int timeMs,
                                  std::function<void()> onComplete, engine::Easing easing, int delayMs) {
  // Forget the tweens that are over, so the list stays as long as the running set.
  auto& tweens = engine_.tweens();
  std::erase_if(tweens_, [&tweens](engine::TweenId id) { return !tweens.isRunning(id); });
  const engine::TweenId id = tweens.to(object, to, timeMs, std::move(onComplete), easing, delayMs);
  tweens_.push_back(id);
  return id;
}

bool SceneVisit::leave(std::string_view scene, engine::Transition transition, engine::SceneParams params) {
  if (leaving_ || ended_) return false;
  // Set before the call, as a successful switch may destroy this object and leave no member to
  // write to afterwards. It also refuses a second request made while gotoScene is still running.
  leaving_ = true;
  if (engine_.scenes().gotoScene(scene, transition, std::move(params))) return true;  // `this` may be gone
  leaving_ = false;
  return false;
}

void SceneVisit::release() {
  timers_.cancelAll();
  for (engine::ListenerId id : frameListeners_) engine_.removeFrameListener(id);
  for (engine::ListenerId id : inputListeners_) engine_.input().removeListener(id);
  for (engine::TweenId id : tweens_) engine_.tweens().cancel(id);
  // Emptying the lists lets the destructor run release() again after end() without handing back an
  // id twice.
  frameListeners_.clear();
  inputListeners_.clear();
  tweens_.clear();
}

void SceneVisit::end() {
  // Set first, so a leave() reached during the clean-up is refused. Listeners and tweens go before
  // the view whose objects they may work on.
  ended_ = true;
  release();
  tearDown(view_);
}

}  // namespace brunt::game
