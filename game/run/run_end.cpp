#include "game/run/run_end.hpp"

#include <string>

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

void setPanelText(engine::Text* t, const std::string& text) {
  t->setText(text);
  const float w = t->width();
  const float s = w > kPanelTextRoom ? kPanelTextRoom / w : 1.0f;
  t->xScale = s;
  t->yScale = s;
}

void fillPanelTexts(RunContext& ctx) {
  ResultsPanel& p = ctx.panel;
  setPanelText(p.panelDistance, rounded(ctx.state.distance) + " m");
  setPanelText(p.panelScore, rounded(ctx.hero.score));
  if (p.panelMoney) setPanelText(p.panelMoney, rounded(ctx.hero.money) + std::string(ctx.course.currencyCode));
}

void slidePanel(RunContext& ctx, float y) {
  RunContext* c = &ctx;
  engine::TweenProps to;
  to.y = y;
  ctx.engine.tweens().to(*ctx.panel.group, to, 500, [c] { c->panel.arrived = true; });
}

void fadeHud(RunContext& ctx) {
  engine::TweenProps to;
  to.alpha = 0.f;
  ctx.engine.tweens().to(*ctx.hudLayer, to, 800);
}

// The run's rounded money goes into the course's wallet; the panel shows the new amount.
void payWallet(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  if (c.walletKey.empty()) return;
  double total = ctx.shared.gameData.increment(c.walletKey, engine::roundHalfUp(ctx.hero.money));
  if (ctx.panel.panelTotal) setPanelText(ctx.panel.panelTotal, rounded(total) + std::string(c.currencyCode));
}

// A best score is replaced only by a strictly greater rounded score.
void keepBestScore(RunContext& ctx) {
  engine::Box& data = ctx.shared.gameData;
  double score = engine::roundHalfUp(ctx.hero.score);
  if (data.number(ctx.course.bestScoreKey, 0) < score) data.store(ctx.course.bestScoreKey, score);
}

void earnIfReached(engine::Box& data, std::string_view flag, const std::optional<double>& goalLeft, double count) {
  if (goalLeft && count >= *goalLeft) data.store(flag, 1.0);
}

}  // namespace

void endGame(RunContext& ctx) {
  engine::Box& data = ctx.shared.gameData;
  const CourseTable& c = ctx.course;
  RunState& st = ctx.state;

  ctx.panel.btExit->alpha = 1;
  ctx.panel.failsPage->alpha = 1;
  fillPanelTexts(ctx);
  slidePanel(ctx, 200);
  fadeHud(ctx);

  earnIfReached(data, "angryNerd", st.nerdGoalLeft, st.nerdCount);
  earnIfReached(data, "roadRage", st.carGoalLeft, st.carCount);
  earnIfReached(data, "bruntHole", st.holeGoalLeft, st.holeCount);
  earnIfReached(data, "globeTrotter", st.meterGoalLeft, st.distance);

  if (!c.positionKey.empty() && ctx.hud.headIcon)
    data.store(c.positionKey, std::vector<double>{ctx.hud.headIcon->x, ctx.hud.headIcon->y});

  data.increment("nerds", st.nerdCount);
  data.increment("cars", st.carCount);
  data.increment("holes", st.holeCount);
  data.increment("meters", st.distance);

  payWallet(ctx);
  keepBestScore(ctx);
  data.save();
}

void levelFinish(RunContext& ctx) {
  engine::Box& data = ctx.shared.gameData;
  const CourseTable& c = ctx.course;

  ctx.panel.btNext->alpha = 1;
  if (ctx.panel.winsPage) ctx.panel.winsPage->alpha = 1;
  ctx.state.isFinished = true;
  fillPanelTexts(ctx);
  slidePanel(ctx, 170);
  if (!c.completionKey.empty()) data.store(c.completionKey, 1.0);
  payWallet(ctx);
  keepBestScore(ctx);
  // The next run of this course shows no flag.
  if (!c.positionKey.empty()) data.store(c.positionKey, std::vector<double>{1000, 1000});
  fadeHud(ctx);
  if (ctx.hero.sprite) playSequence(*ctx.hero.sprite, "victory");
  data.save();
}

}  // namespace brunt::game
