// The player's controls: the jump and dash buttons, the boost slide, and their keys.
#include "engine/engine.hpp"
#include "game/run/effects.hpp"
#include "game/run/hero_sprite.hpp"
#include "game/run/player_controller.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

bool canAct(const RunContext& ctx) {
  const RunState& s = ctx.state;
  return s.isPlaying && !s.isDead && !s.runOver && s.onGround;
}

// The boost slide without its gesture: while the run plays and the boost is held.
bool applyBoost(RunContext& ctx) {
  RunState& s = ctx.state;
  if (!s.isPlaying || !s.hasBoost) return false;
  s.runSpeed += kDashBoost;
  playSound(ctx, ctx.sounds.swoosh);
  s.hasBoost = false;
  return true;
}

}  // namespace

bool pressJump(RunContext& ctx) {
  Hero& h = ctx.hero;
  const RunState& s = ctx.state;
  if (!canAct(ctx) || h.state != HeroState::Normal || s.jumpLocked || !s.jumpShown) return false;
  if (h.sprite) playSequence(*h.sprite, "jumping");
  playSound(ctx, ctx.sounds.jump);
  h.accel += kJumpImpulse;
  return true;
}

bool pressDash(RunContext& ctx) {
  Hero& h = ctx.hero;
  RunState& s = ctx.state;
  const double cost = ctx.course.dashCost;
  if (!canAct(ctx) || h.energy < cost || h.state != HeroState::Normal || !s.dashShown) return false;
  h.state = HeroState::Ram;
  if (h.sprite) playSequence(*h.sprite, "dash");
  playSound(ctx, ctx.sounds.dash);
  h.speed = s.runSpeed + 10;  // the speed the dash returns to; the walls test it
  s.runSpeed += kDashBoost;
  if (s.jumpShown) lockJump(ctx, true);
  h.energy -= cost;
  RunContext* c = &ctx;
  ctx.dashTimer = ctx.visit.timers().add(kDashMs, [c] { endDash(*c); });
  return true;
}

bool pressBoost(RunContext& ctx) { return applyBoost(ctx); }

bool touchJump(RunContext& ctx, const engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Began) pressJump(ctx);
  return false;
}

bool dash(RunContext& ctx, const engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Began) pressDash(ctx);
  return false;
}

bool slideBoost(RunContext& ctx, const engine::TouchEvent& e) {
  // A slide to the right that began well inside the screen, on its touch-up.
  if (e.phase == engine::TouchPhase::Ended && e.xStart > 50 && e.xStart < 450 && e.x > e.xStart) applyBoost(ctx);
  return false;
}

}  // namespace brunt::game
