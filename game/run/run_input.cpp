#include "game/run/run_input.hpp"

#include <array>

#include "game/run/frame_loop.hpp"
#include "game/run/gameplay.hpp"
#include "game/run/pause.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

using engine::TouchEvent;

// An object's listener goes with the object when the visit tears the view down.
template <class Fn>
void listen(engine::DisplayObject* object, Fn fn) {
  if (!object) return;
  // None of the run's handlers claims a touch: a press on a button also reaches the
  // screen-wide boost slide.
  object->addTouchListener([fn](const TouchEvent& e) {
    fn(e);
    return false;
  });
}

}  // namespace

void addRunListeners(RunContext& ctx, std::function<void()> frameStep) {
  RunContext* c = &ctx;
  SceneVisit& visit = ctx.visit;
  visit.everyFrame(std::move(frameStep));
  visit.everyFrame([c] { moveCamera(*c); });
  // The mouse cursor keeps off the road while the run plays; paused or over, it shows.
  visit.everyFrame([c] {
    if (engine::Scene* scene = c->engine.scenes().current()) scene->setHidesCursor(c->state.isPlaying);
  });
  listen(ctx.hud.btJump, [c](const TouchEvent& e) { touchJump(*c, e); });
  listen(ctx.hud.btDash, [c](const TouchEvent& e) { dash(*c, e); });
  listen(ctx.hud.btPause, [c](const TouchEvent&) { pause(*c); });
  listen(ctx.hud.btResume, [c](const TouchEvent&) { resume(*c); });
  listen(ctx.pools.car.view, [c](const TouchEvent& e) { dynaCar(*c, e); });
  // The car takes a finger (dynamite) but is no control for the keyboard's highlight.
  if (ctx.pools.car.view) ctx.pools.car.view->focusable = false;
  visit.onScreenTouch([c](const TouchEvent& e) {
    slideBoost(*c, e);
    return false;
  });
  listen(ctx.panel.btReStart, [c](const TouchEvent& e) { reStart(*c, e); });
  listen(ctx.panel.btShop, [c](const TouchEvent& e) { goShop(*c, e); });
  const std::array<engine::DisplayObject*, 3> quitButtons{ctx.hud.btQuit, ctx.panel.btNext, ctx.panel.btExit};
  for (engine::DisplayObject* button : quitButtons)
    listen(button, [c, button](const TouchEvent& e) { quit(*c, e, button); });
  visit.onKey([c](const engine::KeyEvent& k) { return runKey(*c, k); });
  visit.onSystemEvent([c](engine::SystemEvent e) {
    if (e == engine::SystemEvent::FocusLost) runFocusLost(*c);
  });
}

namespace {

bool isAny(const std::string& key, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (key == n) return true;
  }
  return false;
}

}  // namespace

bool runKey(RunContext& ctx, const engine::KeyEvent& key) {
  if (ctx.visit.leaving()) return false;
  // The newspaper is up: the keyboard and the pad move among its buttons (engine focus).
  if (ctx.panel.shown) return false;
  namespace pad = engine::pad;
  const std::string& k = key.keyName;
  const RunState& s = ctx.state;
  // A control the player cannot touch now (hidden, or the HUD faded out) does not answer
  // its key.
  const bool hud = !s.hudFaded;
  // The player's keys (the settings page changes them); Escape, the arrows and the pad's
  // buttons stay as they are.
  const PlayerSettings& keys = ctx.shared.settings;
  auto is = [&](RunAction a) { return k == keys.key(a); };
  if (k == "Escape" || is(RunAction::Pause) || k == pad::kStart) {
    if (!key.down || key.repeat) return true;
    if (isPaused(ctx)) {
      if (hud) resume(ctx);
    } else if (hud) {
      pause(ctx);
    }
    return true;
  }
  // Paused: the highlight moves between resume and quit.
  if (isPaused(ctx)) return false;
  // While the run plays every key is the run's, so no highlight lands on the road.
  if (!key.down || key.repeat) return true;
  if (is(RunAction::Jump) || isAny(k, {"Up", pad::kSouth})) {
    if (hud && s.jumpShown) pressJump(ctx);
  } else if (is(RunAction::Dash) || isAny(k, {"Right", pad::kWest, pad::kRightShoulder})) {
    if (hud && s.dashShown) pressDash(ctx);
  } else if (is(RunAction::Boost) || k == pad::kNorth) {
    pressBoost(ctx);
  } else if (is(RunAction::Dynamite) || k == pad::kEast) {
    pressDynamite(ctx);
  }
  return true;
}

void runFocusLost(RunContext& ctx) {
  if (inPlayingPhase(ctx) && !ctx.state.hudFaded) pause(ctx);
}

}  // namespace brunt::game
