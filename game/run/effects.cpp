/*
 * Plays a run's sounds, rumble, flash, debris and view shake, and counts the goals met. explodeAt
 * shows the debris when asked and hands over to explodeExactly, which places the explosion, starts
 * its sequence, then fires flash and rumble. The flash and the shake each chain two tweens through
 * a completion callback that holds the context by pointer, so the context must outlive them.
 */
#include "game/run/effects.hpp"

#include "game/run/hero_sprite.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

constexpr float kDimFlash = 0.25f;
constexpr float kExplosionRumble = 0.6f;
constexpr int kExplosionRumbleMs = 200;

engine::TweenProps toAlpha(float a) {
  engine::TweenProps p;
  p.alpha = a;
  return p;
}

engine::TweenProps toPlace(float x, float y) {
  engine::TweenProps p;
  p.x = x;
  p.y = y;
  return p;
}

}  // namespace

engine::TweenProps toY(float y) {
  engine::TweenProps p;
  p.y = y;
  return p;
}

void playSound(RunContext& ctx, engine::SoundHandle sound) {
  // A course without this sound loaded it as -1: nothing to ask the mixer for.
  if (sound != engine::kNoSound) ctx.engine.audio().play(sound);
}

void flash(RunContext& ctx, int halfMs) {
  engine::Image* view = ctx.pools.boomFlash.view;
  if (!view) return;
  auto& tweens = ctx.engine.tweens();
  // A flash fired during another one drops the running fade first, so the two do not both drive
  // the alpha.
  tweens.cancelAll(*view);
  view->isVisible = true;
  view->alpha = 0;
  RunContext* c = &ctx;
  // With fewer flashes the white becomes a dim tint at a quarter of the strength, over the
  // same time: nothing the rules see changes.
  const float peak = ctx.shared.settings.fewerFlashes ? kDimFlash : 1.0f;
  tweens.to(*view, toAlpha(peak), halfMs, [c, halfMs] {
    if (engine::Image* v = c->pools.boomFlash.view) c->engine.tweens().to(*v, toAlpha(0), halfMs);
  });
}

void feel(RunContext& ctx, float strength, int ms) {
  Shared& shared = ctx.shared;
  engine::Backend& device = shared.engine.backend();
  if (shared.settings.rumble && device.canRumble()) device.rumble(strength, ms);
}

void explodeExactly(RunContext& ctx, double x, double y, int flashHalfMs) {
  Explosion& e = ctx.pools.explosionCar;
  e.x = x;
  e.y = y;
  e.isAlive = true;
  mirror(e.view, e.x, e.y);
  if (e.view) {
    e.view->isVisible = true;
    playSequence(*e.view, "boom");
  }
  flash(ctx, flashHalfMs);
  feel(ctx, kExplosionRumble, kExplosionRumbleMs);
}

// With x = 200, y = 300 and debrisY = 340, the debris lies at (200, 340) and the explosion plays
// at (190, 275). Without a debrisY, the debris keeps its earlier place and visibility.
void explodeAt(RunContext& ctx, double x, double y, std::optional<double> debrisY) {
  if (debrisY) {
    Debris& d = ctx.pools.debris;
    d.x = x;
    d.y = *debrisY;
    d.shown = true;
    mirror(d.view, d.x, d.y);
    if (d.view) d.view->isVisible = true;
  }
  explodeExactly(ctx, x - 10, y - 25);
}

void shake(RunContext& ctx) {
  engine::Group* view = ctx.view;
  if (!view) return;
  RunContext* c = &ctx;
  ctx.engine.tweens().to(*view, toPlace(-5, 5), 50, [c] {
    if (c->view) c->engine.tweens().to(*c->view, toPlace(0, 0), 100);
  });
}

// Only exact equality counts: with 10 left, a count going 9, 10, 11 scores once, at 10. Call it
// once per change, as a second call at 10 would score again.
void goalCheck(RunContext& ctx, double count, const std::optional<double>& goalLeft) {
  if (!goalLeft || count != *goalLeft) return;
  ++ctx.state.goalsMet;
}

}  // namespace brunt::game
