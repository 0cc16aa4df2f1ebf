#include "game/run/hud.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/random.hpp"
#include "game/common/scene_support.hpp"
#include "game/data/progress.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

using engine::Image;

Image* topLeftImage(RunContext& ctx, std::string_view path, float w, float h, float left, float top) {
  Image* img = ctx.engine.display().newImage(*ctx.hudLayer, path, w, h);
  img->anchorX = 0;
  img->anchorY = 0;
  img->x = left;
  img->y = top;
  return img;
}

Image* centredImage(RunContext& ctx, std::string_view path, float w, float h, float x, float y, const char* name) {
  Image* img = ctx.engine.display().newImage(*ctx.hudLayer, path, w, h);
  img->x = x;
  img->y = y;
  img->name = name;
  return img;
}

engine::Text* topLeftText(RunContext& ctx, float left, float top, const char* name) {
  engine::Text* t = ctx.engine.display().newText(*ctx.hudLayer, "0", left, top, "Umbrage", 20);
  t->anchorX = 0;
  t->anchorY = 0;
  t->x = left;
  t->y = top;
  t->name = name;
  return t;
}

// A sheet by the double-resolution rule, made into a one-sequence sprite. Its "-x2" frames
// are x2W x x2H (not always exactly twice the normal ones).
engine::Sprite* hudSprite(RunContext& ctx, std::string_view path, int fw, int fh, int x2W, int x2H, int frames,
                          const char* seq, int timeMs, int loops, float x, float y, const char* name) {
  SheetChoice choice = loadSheet(ctx.engine, path, fw, fh, frames, x2W, x2H);
  engine::Sprite* s = ctx.engine.display().newSprite(*ctx.hudLayer, {{choice.sheet, 1, frames}},
                                                     {{seq, 1, frames, timeMs, loops}});
  s->scale(choice.spriteScale, choice.spriteScale);
  s->x = x;
  s->y = y;
  s->name = name;
  s->setSequence(seq);
  return s;
}

}  // namespace

// The score and money texts, the two wall warnings and the goal badge.
static void buildCounters(RunContext& ctx);

// The items placed from a side edge keep to it when the screen changes (a resize, F11): the
// same places as above, as pins. The centre, the top and the bottom never move.
static void pinToEdges(RunContext& ctx) {
  using engine::HEdge;
  using engine::VEdge;
  RunHud& h = ctx.hud;
  auto pin = [&ctx](engine::DisplayObject* o, HEdge from, float dx) {
    if (o) ctx.engine.display().pin(*o, {from, dx});
  };
  pin(h.tntIcon, HEdge::Left, 25);
  pin(h.boostIcon, HEdge::Left, 60);
  pin(h.lifeLiquid, HEdge::Left, 60);
  pin(h.lifebar, HEdge::Left, 60);
  pin(h.dashLiquid, HEdge::Left, 33);
  pin(h.dashbar, HEdge::Left, 33);
  pin(h.btJump, HEdge::Right, -35);
  pin(h.btXJump, HEdge::Right, -35);
  pin(h.btDash, HEdge::Left, 35);
  pin(h.btXDash, HEdge::Left, 35);
  pin(h.btPause, HEdge::Right, -32);
  pin(h.btQuit, HEdge::Right, -32);
  pin(h.speedMeter, HEdge::Left, 45);
}

void buildHud(RunContext& ctx) {
  const auto& scr = ctx.engine.screen();
  const float left = scr.leftEdge(), right = scr.rightEdge(), top = scr.topEdge(), bottom = scr.bottomEdge();
  const float cx = scr.centerX();
  RunHud& h = ctx.hud;
  const RunState& st = ctx.state;
  const CourseTable& c = ctx.course;

  if (st.hasDynamite) h.tntIcon = centredImage(ctx, "interface/tntActif.png", 28, 29, left + 25, 105, "tntIcon");
  if (st.hasBoost) h.boostIcon = centredImage(ctx, "interface/boostActif.png", 28, 29, left + 60, 105, "boostIcon");

  h.lifeLiquid = topLeftImage(ctx, "interface/lifebar/vieLiquid.png", static_cast<float>(st.maxLife), 13, left + 60,
                              bottom - 33.5f);
  h.lifeLiquid->name = "lifeLiquid";
  h.lifebar = topLeftImage(ctx, "interface/lifebar/barreVie_" + st.lifeFrame + ".png",
                           static_cast<float>(st.lifeFrameWidth), 16, left + 60, bottom - 35);
  h.lifebar->name = "lifebar";
  h.dashLiquid = topLeftImage(ctx, "interface/dashbar/dashLiquid.png", static_cast<float>(st.maxEnergy), 27,
                              left + 33, bottom - 62.5f);
  h.dashLiquid->name = "dashLiquid";
  h.dashbar = topLeftImage(ctx, "interface/dashbar/barreDash_" + st.dashFrame + ".png",
                           static_cast<float>(st.dashFrameWidth), 29, left + 33, bottom - c.dashbarOffset);
  h.dashbar->name = "dashbar";

  h.btJump = centredImage(ctx, "interface/bt_jump.png", 60, 59, right - 35, bottom - 35, "btJump");
  h.btDash = centredImage(ctx, "interface/bt_dash.png", 60, 59, left + 35, bottom - 33, "btDash");
  h.btPause = centredImage(ctx, "interface/btPause.png", 60, 60, right - 32, top + 35, "btPause");
  h.btResume = centredImage(ctx, "interface/btPlay.png", 60, 59, engine::kContentWidth / 2,
                            engine::kContentHeight / 2, "btResume");
  // The controls show what the run's state says (the tutorial starts with both buttons hidden).
  h.btJump->alpha = st.jumpShown ? 1.f : 0.f;
  h.btDash->alpha = st.dashShown ? 1.f : 0.f;
  h.btResume->alpha = st.paused ? 1.f : 0.f;
  // The disabled marks lie over the buttons, above the pause controls too.
  h.btXJump = centredImage(ctx, "interface/x_bt.png", 31, 41, h.btJump->x, h.btJump->y, "btXJump");
  h.btXDash = centredImage(ctx, "interface/x_bt.png", 31, 41, h.btDash->x, h.btDash->y, "btXDash");
  h.btXJump->alpha = st.jumpLocked ? 1.f : 0.f;
  h.btXDash->alpha = st.dashMarked ? 1.f : 0.f;

  h.speedMeter = hudSprite(ctx, "interface/speedometre.png", 81, 81, 161, 161, 11, "meter", 1000, 0, left + 45, 45,
                           "speedMeter");
  h.speedMeter->setFrame(speedometerFrame(ctx.hero.speed));

  if (c.hudCounters) buildCounters(ctx);

  h.btQuit = centredImage(ctx, "interface/btBack.png", 61, 60, h.btPause->x, h.btPause->y, "btQuit");
  h.btQuit->alpha = st.paused ? 1.f : 0.f;

  if (!c.endless) {
    h.trackLeft = cx - 160;
    h.track = topLeftImage(ctx, "interface/trajet.png", kTrackLength, 27, h.trackLeft, top + 60);
    h.track->name = "track";
    if (!c.record->positionKey.empty()) {
      // Where the last failed run of this course ended; 1000, 1000 lies off screen.
      const TrackMark mark = Progress{ctx.shared.gameData}.mark(*c.record);
      h.flag = centredImage(ctx, "interface/flag.png", 16, 20, static_cast<float>(mark.x),
                            static_cast<float>(mark.y) - 12, "flag");
    }
    h.headIcon = centredImage(ctx, "interface/bruntHead.png", 37, 43, h.trackLeft, top + 60 + 15, "headIcon");
  }

  pinToEdges(ctx);
  sizeLifeBar(ctx);
  sizeDashBar(ctx);
  showCounters(ctx);
}

static void buildCounters(RunContext& ctx) {
  const auto& scr = ctx.engine.screen();
  const float top = scr.topEdge(), cx = scr.centerX(), cy = scr.centerY();
  RunHud& h = ctx.hud;
  const CourseTable& c = ctx.course;
  // The counters' digits (Umbrage 20: 14 units tall, from one unit below the text's top)
  // sit in the light window of their label, 1.5 units under its top edge.
  h.scoreLabel = topLeftImage(ctx, "interface/score.png", 160, 18, cx + 20, top + 25);
  h.scoreText = topLeftText(ctx, cx + 82, top + kCounterTop, "scoreText");
  h.currencyLabel = topLeftImage(ctx, c.hudLabel, 160, 18, cx - 160, top + 25);
  h.moneyText = topLeftText(ctx, cx + c.moneyTextOffset, top + kCounterTop, "moneyText");

  const std::string n = std::to_string(c.warningNumber);
  h.midWarning = hudSprite(ctx, "interface/midlevel_" + n + ".png", 204, 46, 412, 91, 10, "blink", 600, 0, cx,
                           cy - 75, "midWarning");
  h.midWarning->alpha = 0;
  h.midWarning->play();
  h.endWarning = hudSprite(ctx, "interface/endlevel_" + n + ".png", 204, 46, 412, 91, 10, "blink", 600, 0, cx,
                           cy - 75, "endWarning");
  h.endWarning->alpha = 0;
  h.endWarning->play();
  // Until a goal is reached the animation rests on its first frame.
  h.goalUnlock = hudSprite(ctx, "anim/goal.png", 64, 62, 128, 124, 20, "goal", 1000, 1, engine::kContentWidth / 2,
                           125, "goalUnlock");
}

int speedometerFrame(double speed) {
  if (!(speed >= 20)) return 1;  // also NaN
  if (speed >= 200) return 11;
  return static_cast<int>(speed / 20) + 1;
}

void moveHeadIcon(RunContext& ctx) {
  if (!ctx.hud.headIcon || ctx.state.courseLength <= 0) return;
  ctx.hud.headIcon->x =
      ctx.hud.trackLeft + static_cast<float>(kTrackLength * ctx.state.distance / ctx.state.courseLength);
}

void sizeLifeBar(RunContext& ctx) {
  engine::Image* fill = ctx.hud.lifeLiquid;
  // The fill grows from its left end; a life below 0 shows an empty bar.
  fill->setSize(std::max(0.f, static_cast<float>(ctx.hero.life)), 13);
}

void sizeDashBar(RunContext& ctx) {
  engine::Image* fill = ctx.hud.dashLiquid;
  fill->alpha = ctx.hero.energy < ctx.course.dashCost ? 0.5f : 1.f;
  fill->setSize(std::max(0.f, static_cast<float>(ctx.hero.energy)), 27);
}

int formatRounded(double value, std::span<char> out) {
  // A number no play reaches is shown at the widest the counters take, never converted
  // out of the integer's range (the game data keeps amounts far below this anyway).
  constexpr double kWidest = 999'999'999'999'999;
  const double r = std::isfinite(value) ? std::clamp(engine::roundHalfUp(value), -kWidest, kWidest) : 0;
  auto res = std::to_chars(out.data(), out.data() + out.size(), static_cast<long long>(r));
  return static_cast<int>(res.ptr - out.data());
}

void showCounters(RunContext& ctx) {
  if (!ctx.hud.scoreText || !ctx.hud.moneyText) return;
  char buf[24];
  int n = formatRounded(ctx.hero.score, buf);
  if (ctx.hud.scoreText->text() != std::string_view(buf, n)) ctx.hud.scoreText->setText({buf, static_cast<size_t>(n)});
  n = formatRounded(ctx.course.endless ? ctx.state.distance : ctx.hero.money, buf);
  if (ctx.hud.moneyText->text() != std::string_view(buf, n)) ctx.hud.moneyText->setText({buf, static_cast<size_t>(n)});
}

}  // namespace brunt::game
