#include "game/run/pause.hpp"

#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

bool shown(const engine::DisplayObject* o) { return o && o->isVisible && o->alpha > 0; }

}  // namespace

bool isPaused(const RunContext& ctx) { return !ctx.state.isPlaying && shown(ctx.hud.btResume); }

void pause(RunContext& ctx) {
  RunState& st = ctx.state;
  if (!st.isPlaying || st.isDead) return;
  engine::Sprite* hero = ctx.hero.sprite;
  st.wasAnimating = hero && hero->isPlaying();
  st.isPlaying = false;
  if (ctx.course.hasCashPopups) {
    for (int i = 0; i < kPoolSize; ++i) {
      engine::Sprite* cash = ctx.pools.money[i].view;
      st.cashWasAnimating[i] = cash && cash->isPlaying();
      if (cash) cash->pause();
    }
  }
  ctx.engine.audio().pause(engine::Audio::kMusicChannel);
  if (hero) hero->pause();
  // The dash keeps what is left of its 500 ms.
  if (ctx.hero.etat == Etat::Ram && ctx.timer1) ctx.engine.timers().pause(ctx.timer1);
  ctx.hud.btResume->alpha = 1;
  ctx.hud.btQuit->alpha = 1;
}

void resume(RunContext& ctx) {
  RunState& st = ctx.state;
  if (st.isPlaying || !shown(ctx.hud.btResume)) return;
  st.isPlaying = true;
  ctx.hud.btQuit->alpha = 0;
  if (st.wasAnimating && ctx.hero.sprite) ctx.hero.sprite->play();
  if (ctx.course.hasCashPopups) {
    for (int i = 0; i < kPoolSize; ++i) {
      engine::Sprite* cash = ctx.pools.money[i].view;
      if (cash && st.cashWasAnimating[i]) cash->play();
    }
  }
  if (ctx.hero.etat == Etat::Ram && ctx.timer1) ctx.engine.timers().resume(ctx.timer1);
  ctx.engine.audio().resume(engine::Audio::kMusicChannel, 2000);
  ctx.hud.btResume->alpha = 0;
}

namespace {

// Once the switch is accepted the scene's exit has run: the caller must not touch the
// run's objects any more.
bool leave(RunContext& ctx, bool click, std::string_view scene, int fadeMs) {
  ctx.leaving = true;
  auto& audio = ctx.engine.audio();
  // The click is asked for just before all sound stops.
  if (click) audio.play(ctx.sounds.click);
  audio.stop(engine::Audio::kAllChannels);
  if (ctx.engine.scenes().gotoScene(scene, {engine::Effect::Fade, fadeMs})) return true;
  ctx.leaving = false;
  return false;
}

}  // namespace

void reStart(RunContext& ctx, const engine::TouchEvent&) {
  if (ctx.leaving || !ctx.panel.arrived) return;
  leave(ctx, true, "restart", 150);
}

void goShop(RunContext& ctx, const engine::TouchEvent&) {
  if (ctx.leaving || !ctx.panel.arrived) return;
  leave(ctx, true, "shop", 200);
}

void quit(RunContext& ctx, const engine::TouchEvent& e, const engine::DisplayObject* button) {
  if (ctx.leaving || !button || !shown(button)) return;
  if (button == ctx.hud.btQuit) {
    // From the pause, on a touch-down only: nothing of the run is credited.
    if (!isPaused(ctx) || e.phase != engine::TouchPhase::Began) return;
    engine::Box& data = ctx.shared.gameData;
    if (leave(ctx, false, "carte", 150)) data.save();
  } else if (button == ctx.panel.btExit) {
    leave(ctx, true, "carte", 150);
  } else if (button == ctx.panel.btNext) {
    const bool ending = ctx.course.nextLeadsToEnding && ctx.shared.gameData.number("credit", 0) != 1;
    leave(ctx, true, ending ? "ending" : "carte", 150);
  }
}

}  // namespace brunt::game
