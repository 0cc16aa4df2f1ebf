#include "game/run/pause.hpp"

#include "game/data/progress.hpp"
#include "game/run/hud_mirror.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

// The pause menu is up or down at once: a press in the same frame already finds it.
void showPauseMenu(RunContext& ctx, bool shown) {
  ctx.state.paused = shown;
  mirrorHud(ctx);
  // While paused the keyboard's highlight keeps to these two (the pause button lies under
  // the quit button).
  if (engine::Scene* scene = ctx.engine.scenes().current()) {
    if (shown) {
      scene->limitFocusTo({ctx.hud.btResume, ctx.hud.btQuit});
    } else {
      scene->limitFocusTo({});
    }
  }
}

}  // namespace

bool isPaused(const RunContext& ctx) { return !ctx.state.isPlaying && ctx.state.paused; }

void pause(RunContext& ctx) {
  RunState& st = ctx.state;
  if (!st.isPlaying || st.isDead || st.runOver) return;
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
  // The dash keeps what is left of its 500 ms. (A hero knocked down mid-dash lets its timer
  // run on: it ends nothing then.)
  if (ctx.hero.state == HeroState::Ram && ctx.dashTimer) ctx.visit.timers().pauseAll();
  showPauseMenu(ctx, true);
}

void resume(RunContext& ctx) {
  RunState& st = ctx.state;
  if (st.isPlaying || !st.paused) return;
  st.isPlaying = true;
  if (st.wasAnimating && ctx.hero.sprite) ctx.hero.sprite->play();
  if (ctx.course.hasCashPopups) {
    for (int i = 0; i < kPoolSize; ++i) {
      engine::Sprite* cash = ctx.pools.money[i].view;
      if (cash && st.cashWasAnimating[i]) cash->play();
    }
  }
  if (ctx.hero.state == HeroState::Ram && ctx.dashTimer) ctx.visit.timers().resumeAll();
  ctx.engine.audio().resume(engine::Audio::kMusicChannel, 2000);
  showPauseMenu(ctx, false);
}

namespace {

// The visit's one switch. Once it is accepted the scene's exit has run: the caller must not
// touch the run's objects any more.
bool leave(RunContext& ctx, bool click, std::string_view scene, int fadeMs) {
  if (ctx.visit.leaving()) return false;
  auto& audio = ctx.engine.audio();
  // The click is asked for just before all sound stops.
  if (click && ctx.sounds.click != engine::kNoSound) audio.play(ctx.sounds.click);
  audio.stop(engine::Audio::kAllChannels);
  return ctx.visit.leave(scene, {engine::Effect::Fade, fadeMs});
}

}  // namespace

void reStart(RunContext& ctx, const engine::TouchEvent&) {
  if (!ctx.panel.arrived) return;
  leave(ctx, true, "restart", 150);
}

void goShop(RunContext& ctx, const engine::TouchEvent&) {
  if (!ctx.panel.arrived) return;
  leave(ctx, true, "shop", 200);
}

void quit(RunContext& ctx, const engine::TouchEvent& e, const engine::DisplayObject* button) {
  if (ctx.visit.leaving() || !button) return;
  const Outcome outcome = ctx.state.outcome;
  if (button == ctx.hud.btQuit) {
    // From the pause, on a touch-down only: nothing of the run is credited. A course may
    // count the quit as done (the tutorial).
    if (!isPaused(ctx) || e.phase != engine::TouchPhase::Began) return;
    Progress progress{ctx.shared.gameData};
    if (leave(ctx, false, "carte", 150)) {
      if (ctx.course.quitFromPauseCompletes) progress.complete(*ctx.course.record);
      progress.save();
    }
  } else if (button == ctx.panel.btExit && outcome == Outcome::Lost) {
    leave(ctx, true, "carte", 150);
  } else if (button == ctx.panel.btNext && outcome == Outcome::Won) {
    const bool ending = ctx.course.nextLeadsToEnding && !Progress{ctx.shared.gameData}.seen(StoryMark::Ending);
    leave(ctx, true, ending ? "ending" : "carte", 150);
  }
}

}  // namespace brunt::game
