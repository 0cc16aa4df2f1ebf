#include "game/run/hud_mirror.hpp"

#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

void show(engine::DisplayObject* picture, bool shown) {
  if (picture) picture->alpha = shown ? 1.f : 0.f;
}

}  // namespace

void mirrorHud(RunContext& ctx) {
  if (ctx.visit.leaving()) return;
  const RunState& st = ctx.state;
  RunHud& h = ctx.hud;
  show(h.btJump, st.jumpShown);
  show(h.btDash, st.dashShown);
  show(h.btXJump, st.jumpLocked);
  show(h.btXDash, st.dashMarked);
  show(h.btResume, st.paused);
  show(h.btQuit, st.paused);
  show(h.midWarning, st.midWarningShown);
  show(h.endWarning, st.endWarningShown);
  // An item's icon is there only when it was bought; it goes out once the item is used.
  show(h.tntIcon, st.hasDynamite);
  show(h.boostIcon, st.hasBoost);
  if (h.headIcon) h.headIcon->x = headIconX(ctx);
  // A goal met plays the animation once, from its start, at the end of the frame it was met in.
  if (h.goalUnlock && h.goalsPlayed != st.goalsMet) {
    playSequence(*h.goalUnlock, "goal");
    h.goalsPlayed = st.goalsMet;
  }
  if (h.speedMeter) h.speedMeter->setFrame(speedometerFrame(st.meterSpeed));
}

}  // namespace brunt::game
