#include "game/run/run_input.hpp"

#include <array>

#include "game/run/frame_loop.hpp"
#include "game/gameplay/gameplay.hpp"
#include "game/run/pause.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

using engine::TouchEvent;

template <class Fn>
void listen(RunListeners& l, engine::DisplayObject* object, Fn fn) {
  if (!object) return;
  // None of the run's handlers claims a touch: a press on a button also reaches the
  // screen-wide boost slide.
  engine::ListenerId id = object->addTouchListener([fn](const TouchEvent& e) {
    fn(e);
    return false;
  });
  l.objects.emplace_back(object, id);
}

}  // namespace

RunListeners addRunListeners(RunContext& ctx, std::function<void()> frameStep) {
  RunListeners l;
  RunContext* c = &ctx;
  engine::Engine& engine = ctx.engine;
  if (frameStep)
    l.frame.push_back(engine.addFrameListener(std::move(frameStep)));
  else
    l.frame.push_back(engine.addFrameListener([c] { update(*c); }));
  l.frame.push_back(engine.addFrameListener([c] { moveCamera(*c); }));
  listen(l, ctx.hud.btJump, [c](const TouchEvent& e) { saut(*c, e); });
  listen(l, ctx.hud.btDash, [c](const TouchEvent& e) { dash(*c, e); });
  listen(l, ctx.hud.btPause, [c](const TouchEvent&) { pause(*c); });
  listen(l, ctx.hud.btResume, [c](const TouchEvent&) { resume(*c); });
  listen(l, ctx.pools.car.view, [c](const TouchEvent& e) { dynaCar(*c, e); });
  l.input.push_back(engine.input().addScreenTouchListener([c](const TouchEvent& e) {
    slideBoost(*c, e);
    return false;
  }));
  listen(l, ctx.panel.btReStart, [c](const TouchEvent& e) { reStart(*c, e); });
  listen(l, ctx.panel.btShop, [c](const TouchEvent& e) { goShop(*c, e); });
  const std::array<engine::DisplayObject*, 3> quitButtons{ctx.hud.btQuit, ctx.panel.btNext, ctx.panel.btExit};
  for (engine::DisplayObject* button : quitButtons)
    listen(l, button, [c, button](const TouchEvent& e) { quit(*c, e, button); });
  l.input.push_back(engine.input().addKeyListener([c](const engine::KeyEvent& k) { return runKey(*c, k); }));
  l.input.push_back(engine.input().addSystemListener([c](engine::SystemEvent e) {
    if (e == engine::SystemEvent::FocusLost) runFocusLost(*c);
  }));
  return l;
}

void removeRunListeners(RunContext& ctx, RunListeners& l) {
  for (engine::ListenerId id : l.frame) ctx.engine.removeFrameListener(id);
  for (auto& [object, id] : l.objects) object->removeListener(id);
  for (engine::ListenerId id : l.input) ctx.engine.input().removeListener(id);
  l = {};
}

bool runKey(RunContext& ctx, const engine::KeyEvent& key) {
  if (!key.down || key.repeat || ctx.leaving) return false;
  const std::string& k = key.keyName;
  const RunState& s = ctx.state;
  // A control the player cannot touch now (hidden, or the HUD faded out) does not answer
  // its key.
  const bool hud = !s.hudFaded;
  if (k == "Space" || k == "Up") {
    if (hud && s.jumpShown) pressJump(ctx);
    return true;
  }
  if (k == "Right" || k == "D") {
    if (hud && s.dashShown) pressDash(ctx);
    return true;
  }
  if (k == "B") {
    pressBoost(ctx);
    return true;
  }
  if (k == "T") {
    pressDynamite(ctx);
    return true;
  }
  if (k == "Escape" || k == "P") {
    if (isPaused(ctx)) {
      if (hud) resume(ctx);
    } else if (hud) {
      pause(ctx);
    }
    return true;
  }
  return false;
}

void runFocusLost(RunContext& ctx) {
  if (inPlayingPhase(ctx) && !ctx.state.hudFaded) pause(ctx);
}

}  // namespace brunt::game
