// The hero per frame, the run speed, and what ends a dash or a knock-down.
#include "game/run/player_controller.hpp"

#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

bool showing(const engine::Sprite* sprite, std::string_view sequence) {
  return sprite && sprite->sequence() == sequence;
}

void play(RunContext& ctx, std::string_view sequence) {
  if (ctx.hero.sprite) playSequence(*ctx.hero.sprite, sequence);
}

}  // namespace

void lockJump(RunContext& ctx, bool locked) { ctx.state.jumpLocked = locked; }
void markDash(RunContext& ctx, bool marked) { ctx.state.dashMarked = marked; }
void showJumpButton(RunContext& ctx, bool shown) { ctx.state.jumpShown = shown; }
void showDashButton(RunContext& ctx, bool shown) { ctx.state.dashShown = shown; }

void showMarks(RunContext& ctx, bool shown) {
  lockJump(ctx, shown);
  markDash(ctx, shown);
}

void updateSpeed(RunContext& ctx) {
  RunState& s = ctx.state;
  const Hero& h = ctx.hero;
  if (h.life > 0 && h.state != HeroState::Stun) {
    // The cap comes before the gain, so the speed leaves here at most 0.015 above it.
    if (s.runSpeed >= s.maxSpeed) s.runSpeed = s.maxSpeed;
    s.runSpeed += kSpeedGain;
  } else if (s.runSpeed >= kSpeedBrake) {
    s.runSpeed -= kSpeedBrake;
  } else {
    s.runSpeed = 0;
  }
  s.meterSpeed = ctx.course.speedometerReadsRunSpeed ? s.runSpeed : h.speed;
}

void updatePlayer(RunContext& ctx) {
  Hero& h = ctx.hero;
  RunState& s = ctx.state;
  engine::Sprite* sprite = h.sprite;

  // 1. Marks and landing: both ground tests of the last two frames are known here.
  if (s.onGround) {
    if (!s.wasOnGround && !showing(sprite, "hit")) {
      play(ctx, h.life > 0 || !ctx.course.hero.hasDeathSheet ? "running" : "mort");
      showMarks(ctx, false);
    }
  } else {
    showMarks(ctx, true);
  }

  // 2. The push wears off; a knocked-down hero sinks faster still.
  if (h.accel > 0) h.accel -= kAccelDecay;
  if (h.state == HeroState::Stun) h.accel -= kStunSink;

  // 3. The end of "hit": throw the car first when the crash was a frontal one.
  if (showing(sprite, "hit") && sprite->frame() == 16) {
    if (h.throwing) {
      throwCar(ctx);
      h.throwing = false;
    } else {
      getUp(ctx);
    }
  }

  // 4. "throw" runs faster than the frame rate: release the car at frame 8 or any later one.
  if (showing(sprite, "throw") && sprite->frame() >= 8) ctx.pools.car.threw = true;

  // 5. Gravity: 17 - accel down per frame.
  h.y = h.y - h.accel + kFallBase - h.gravity;

  // 6. The hit box follows.
  if (sprite && !h.fall) sprite->y = static_cast<float>(h.y);
  if (ctx.heroBox) ctx.heroBox->y = static_cast<float>(h.y);
}

void endDash(RunContext& ctx) {
  ctx.dashTimer = 0;
  Hero& h = ctx.hero;
  // A hero knocked down meanwhile gets his speed back from getUp instead.
  if (h.state == HeroState::Stun || h.life <= 0) return;
  lockJump(ctx, false);
  h.state = HeroState::Normal;
  play(ctx, "running");
  RunState& s = ctx.state;
  if (!ctx.course.endDashAtCapOnly || s.runSpeed >= s.maxSpeed) s.runSpeed = h.speed;
}

void getUp(RunContext& ctx) {
  Hero& h = ctx.hero;
  play(ctx, ctx.state.isDead ? "mort" : "running");
  if (ctx.course.getUpHidesMarks) showMarks(ctx, false);
  if (ctx.course.getUpShowsControls) {
    showJumpButton(ctx, true);
    showDashButton(ctx, true);
  }
  h.accel = 0;
  h.state = HeroState::Normal;
  ctx.state.runSpeed = ctx.state.hitSpeed;
}

void throwCar(RunContext& ctx) { play(ctx, "throw"); }

}  // namespace brunt::game
