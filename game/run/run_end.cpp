#include "game/run/run_end.hpp"

#include <string>

#include "game/data/progress.hpp"
#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

std::string rounded(double v) {
  char buf[24];
  int n = formatRounded(v, buf);
  return std::string(buf, static_cast<size_t>(n));
}

// The numbers start 95 units right of the page's centre and the page ends at 175: a long
// amount ("123464 US") is narrowed to fit the room left, instead of running off the paper.
constexpr float kPanelTextRoom = 175 - 95 - 4;
constexpr int kHudFadeMs = 800;

void setPanelText(engine::Text* t, const std::string& text) {
  t->setText(text);
  const float w = t->width();
  const float s = w > kPanelTextRoom ? kPanelTextRoom / w : 1.0f;
  t->xScale = s;
  t->yScale = s;
}

void fillPanelTexts(RunContext& ctx) {
  ResultsPanel& p = ctx.panel;
  if (!p.panelDistance || !p.panelScore) return;
  setPanelText(p.panelDistance, rounded(ctx.state.distance) + " m");
  setPanelText(p.panelScore, rounded(ctx.hero.score));
  if (p.panelMoney) setPanelText(p.panelMoney, rounded(ctx.hero.money) + std::string(ctx.course.currencyCode));
}

void slidePanel(RunContext& ctx, float y) {
  ctx.panel.shown = true;
  // Retry goes through the restart relay, whose picture shows on the frame of the tap: asked
  // for now, hidden, it decodes on the decode threads while the panel slides in instead of
  // holding up that frame (a run started straight from the command line has not shown it
  // yet). Asked for with the run, it held up the run's first frame instead.
  ctx.engine.display().newImage(*ctx.panel.group, "interface/loading.png", 700, 384)->isVisible = false;
  // The page is the screen now: the keyboard's highlight stays on its buttons.
  if (engine::Scene* scene = ctx.engine.scenes().current()) scene->limitFocusTo({ctx.panel.group});
  RunContext* c = &ctx;
  engine::TweenProps to;
  to.y = y;
  ctx.engine.tweens().to(*ctx.panel.group, to, 500, [c] { c->panel.arrived = true; });
}


// The run's rounded money goes into the course's wallet; the panel shows the new amount.
void payWallet(RunContext& ctx, Progress& progress) {
  const CourseTable& c = ctx.course;
  if (!c.record->wallet) return;
  const double total = progress.earn(*c.record->wallet, engine::roundHalfUp(ctx.hero.money));
  if (ctx.panel.panelTotal) setPanelText(ctx.panel.panelTotal, rounded(total) + std::string(c.currencyCode));
}

// A best score is replaced only by a strictly greater rounded score.
void keepBestScore(RunContext& ctx, Progress& progress) {
  progress.keepBestScore(*ctx.course.record, engine::roundHalfUp(ctx.hero.score));
}

// The panel's page and its third button for the outcome; the HUD mirrors the state.
void showOutcome(RunContext& ctx, Outcome outcome) {
  ctx.state.outcome = outcome;
  engine::Image* page = outcome == Outcome::Won ? ctx.panel.winsPage : ctx.panel.failsPage;
  engine::Image* button = outcome == Outcome::Won ? ctx.panel.btNext : ctx.panel.btExit;
  if (button) button->alpha = 1;
  if (page) page->alpha = 1;
}

}  // namespace

void fadeHud(RunContext& ctx) {
  engine::TweenProps to;
  to.alpha = 0.f;
  RunContext* c = &ctx;
  ctx.engine.tweens().to(*ctx.hudLayer, to, kHudFadeMs, [c] { c->state.hudFaded = true; });
}

void endGame(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  RunState& st = ctx.state;

  showOutcome(ctx, Outcome::Lost);
  fillPanelTexts(ctx);
  slidePanel(ctx, 200);
  fadeHud(ctx);
  Progress progress{ctx.shared.gameData};
  if (!c.writesProgress) {
    progress.save();
    return;
  }

  // Where the head icon stands on the track; its height is the track's.
  if (ctx.hud.headIcon) progress.setMark(*c.record, {headIconX(ctx), ctx.hud.headIcon->y});

  // The run's counts and the four achievements they may earn, in one step: a flag is won
  // exactly when its counter, this run included, reaches its goal.
  progress.creditRun({static_cast<double>(st.nerdCount), static_cast<double>(st.carCount),
                      static_cast<double>(st.holeCount), st.distance},
                     {st.nerdGoalLeft, st.carGoalLeft, st.holeGoalLeft, st.meterGoalLeft});

  payWallet(ctx, progress);
  keepBestScore(ctx, progress);
  progress.save();
}

void levelFinish(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  Progress progress{ctx.shared.gameData};

  showOutcome(ctx, Outcome::Won);
  ctx.state.isFinished = true;
  fillPanelTexts(ctx);
  slidePanel(ctx, 170);
  progress.complete(*c.record);
  if (c.writesProgress) {
    payWallet(ctx, progress);
    keepBestScore(ctx, progress);
    // The next run of this course shows no flag.
    progress.setMark(*c.record, TrackMark{});
  }
  fadeHud(ctx);
  if (engine::Sprite* hero = ctx.hero.sprite) {
    if (c.hero.cheers) {
      playSequence(*hero, "victory");
    } else {
      // He stops where he is and goes with the HUD: the page comes down over the road,
      // and nothing of him stays showing around its edges.
      hero->pause();
      engine::TweenProps gone;
      gone.alpha = 0.f;
      ctx.engine.tweens().to(*hero, gone, kHudFadeMs);
    }
  }
  progress.save();
}

}  // namespace brunt::game
