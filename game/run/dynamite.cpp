// The bought dynamite: a tap on the car blows it up, for no reward.
#include "engine/engine.hpp"
#include "game/run/collisions.hpp"
#include "game/run/effects.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

bool blowUp(RunContext& ctx) {
  Car& c = ctx.pools.car;
  RunState& s = ctx.state;
  if (!c.isAlive || ctx.hero.state == HeroState::Stun || !s.hasDynamite || !s.isPlaying) return false;
  explodeAt(ctx, c.x, c.y, c.y + 40);
  park(c);
  playSound(ctx, ctx.sounds.boom);
  s.hasDynamite = false;
  return true;
}

}  // namespace

bool dynaCar(RunContext& ctx, const engine::TouchEvent& e) {
  // Touches that began low, on the buttons, and slid onto the car do not count.
  if (e.yStart < 320) blowUp(ctx);
  return false;
}

bool pressDynamite(RunContext& ctx) {
  const Car& c = ctx.pools.car;
  if (!c.isAlive || !c.view) return false;
  // On screen: some of the car lies inside the viewable area.
  const engine::Rect r = c.view->contentBounds();
  const engine::Screen& screen = ctx.engine.screen();
  const bool onScreen = r.xMax > screen.leftEdge() && r.xMin < screen.rightEdge() && r.yMax > screen.topEdge() &&
                        r.yMin < screen.bottomEdge();
  return onScreen && blowUp(ctx);
}

}  // namespace brunt::game
