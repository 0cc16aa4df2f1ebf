#include "game/run/hud.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/random.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/data/progress.hpp"
#include "game/run/hud_mirror.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

// A place by the top-left corner: the bars grow from their left end.
constexpr At topLeft(float x, float y) { return At{.x = x, .y = y, .anchorX = 0, .anchorY = 0}; }

// The dash button sits in the bottom-left corner, 35 from the left edge and 60 wide; the dash
// and life bars begin past its right edge (the life bar 27 further in), so neither runs
// under the button at any screen width.
constexpr float kDashButtonX = 35, kButtonW = 60;
constexpr float kDashBarX = kDashButtonX + kButtonW / 2 + 5;
constexpr float kLifeBarX = kDashBarX + 27;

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
  // The bottom row: the dash button with its bar and the life bar on one side, the jump
  // button on the other. Left-handed, the two sides change places: the jump under the
  // left thumb, the dash and its bars under the right one. A centred button keeps its
  // distance to its edge; a bar, placed by its left end, keeps its far end's.
  const bool mirrored = ctx.shared.settings.leftHanded;
  auto button = [&](engine::DisplayObject* o, HEdge from, float dx) {
    if (mirrored) {
      from = from == HEdge::Left ? HEdge::Right : HEdge::Left;
      dx = -dx;
    }
    pin(o, from, dx);
  };
  auto bar = [&](engine::DisplayObject* o, float fromLeft) {
    if (!o) return;
    if (mirrored) pin(o, HEdge::Right, -(fromLeft + o->width()));
    else pin(o, HEdge::Left, fromLeft);
  };
  pin(h.tntIcon, HEdge::Left, 25);
  pin(h.boostIcon, HEdge::Left, 60);
  bar(h.lifebar, kLifeBarX);
  bar(h.dashbar, kDashBarX);
  // The fills grow from the left end of their frames.
  if (mirrored && h.lifeLiquid && h.lifebar) pin(h.lifeLiquid, HEdge::Right, -(kLifeBarX + h.lifebar->width()));
  else pin(h.lifeLiquid, HEdge::Left, kLifeBarX);
  if (mirrored && h.dashLiquid && h.dashbar) pin(h.dashLiquid, HEdge::Right, -(kDashBarX + h.dashbar->width()));
  else pin(h.dashLiquid, HEdge::Left, kDashBarX);
  button(h.btJump, HEdge::Right, -35);
  button(h.btXJump, HEdge::Right, -35);
  button(h.btDash, HEdge::Left, kDashButtonX);
  button(h.btXDash, HEdge::Left, kDashButtonX);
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
  SceneBuilder place(ctx.engine, *ctx.hudLayer);

  if (st.hasDynamite) h.tntIcon = place.image("tntIcon", "interface/tntActif.png", 28, 29, {.x = left + 25, .y = 105});
  if (st.hasBoost)
    h.boostIcon = place.image("boostIcon", "interface/boostActif.png", 28, 29, {.x = left + 60, .y = 105});

  h.lifeLiquid = place.image("lifeLiquid", "interface/lifebar/vieLiquid.png", static_cast<float>(st.maxLife), 13,
                             topLeft(left + kLifeBarX, bottom - 33.5f));
  h.lifebar = place.image("lifebar", "interface/lifebar/barreVie_" + st.lifeFrame + ".png",
                          static_cast<float>(st.lifeFrameWidth), 16, topLeft(left + kLifeBarX, bottom - 35));
  h.dashLiquid = place.image("dashLiquid", "interface/dashbar/dashLiquid.png", static_cast<float>(st.maxEnergy), 27,
                             topLeft(left + kDashBarX, bottom - 62.5f));
  h.dashbar = place.image("dashbar", "interface/dashbar/barreDash_" + st.dashFrame + ".png",
                          static_cast<float>(st.dashFrameWidth), 29, topLeft(left + kDashBarX, bottom - c.dashbarOffset));

  h.btJump = place.image("btJump", "interface/bt_jump.png", 60, 59, {.x = right - 35, .y = bottom - 35});
  h.btDash = place.image("btDash", "interface/bt_dash.png", kButtonW, 59, {.x = left + kDashButtonX, .y = bottom - 33});
  h.btPause = place.image("btPause", "interface/btPause.png", 60, 60, {.x = right - 32, .y = top + 35});
  h.btResume = place.image("btResume", "interface/btPlay.png", 60, 59,
                           {.x = engine::kContentWidth / 2, .y = engine::kContentHeight / 2});
  // The disabled marks lie over the buttons, above the pause controls too.
  h.btXJump = place.image("btXJump", "interface/x_bt.png", 31, 41, {.x = h.btJump->x, .y = h.btJump->y});
  h.btXDash = place.image("btXDash", "interface/x_bt.png", 31, 41, {.x = h.btDash->x, .y = h.btDash->y});

  h.speedMeter = place.sprite("speedMeter", {"interface/speedometre.png", 81, 81, 11, "meter", 1000, 0, 161, 161},
                              {.x = left + 45, .y = 45});

  if (c.hudCounters) buildCounters(ctx);

  h.btQuit = place.image("btQuit", "interface/btBack.png", 61, 60, {.x = h.btPause->x, .y = h.btPause->y});

  if (!c.endless) {
    h.trackLeft = cx - 160;
    h.track = place.image("track", "interface/trajet.png", kTrackLength, 27, topLeft(h.trackLeft, top + 60));
    if (!c.record->positionKey.empty()) {
      // Where the last failed run of this course ended; 1000, 1000 lies off screen.
      const TrackMark mark = Progress{ctx.shared.gameData}.mark(*c.record);
      h.flag = place.image("flag", "interface/flag.png", 16, 20,
                           {.x = static_cast<float>(mark.x), .y = static_cast<float>(mark.y) - 12});
    }
    h.headIcon = place.image("headIcon", "interface/bruntHead.png", 37, 43, {.x = h.trackLeft, .y = top + 60 + 15});
  }

  pinToEdges(ctx);
  sizeLifeBar(ctx);
  sizeDashBar(ctx);
  showCounters(ctx);
  // The controls, the warnings and the icons show what the run's state says from the start
  // (the tutorial starts with both buttons hidden).
  mirrorHud(ctx);
}

static void buildCounters(RunContext& ctx) {
  const auto& scr = ctx.engine.screen();
  const float top = scr.topEdge(), cx = scr.centerX(), cy = scr.centerY();
  RunHud& h = ctx.hud;
  const CourseTable& c = ctx.course;
  SceneBuilder place(ctx.engine, *ctx.hudLayer);
  const TextStyle counter{"Umbrage", 20};
  // The counters' digits (Umbrage 20: 14 units tall, from one unit below the text's top)
  // sit in the light window of their label, 1.5 units under its top edge.
  h.scoreLabel = place.image("", "interface/score.png", 160, 18, topLeft(cx + 20, top + 25));
  h.scoreText = place.text("scoreText", "0", counter, topLeft(cx + 82, top + kCounterTop));
  h.currencyLabel = place.image("", c.hudLabel, 160, 18, topLeft(cx - 160, top + 25));
  h.moneyText = place.text("moneyText", "0", counter, topLeft(cx + c.moneyTextOffset, top + kCounterTop));

  const std::string n = std::to_string(c.warningNumber);
  h.midWarning = place.sprite("midWarning", {"interface/midlevel_" + n + ".png", 204, 46, 10, "blink", 600, 0, 412, 91},
                              {.x = cx, .y = cy - 75});
  h.midWarning->play();
  h.endWarning = place.sprite("endWarning", {"interface/endlevel_" + n + ".png", 204, 46, 10, "blink", 600, 0, 412, 91},
                              {.x = cx, .y = cy - 75});
  h.endWarning->play();
  // Until a goal is reached the animation rests on its first frame.
  h.goalUnlock = place.sprite("goalUnlock", {"anim/goal.png", 64, 62, 20, "goal", 1000, 1, 128, 124},
                              {.x = engine::kContentWidth / 2, .y = 125});
}

int speedometerFrame(double speed) {
  if (!(speed >= 20)) return 1;  // also NaN
  if (speed >= 200) return 11;
  return static_cast<int>(speed / 20) + 1;
}

float headIconX(const RunContext& ctx) {
  const RunState& st = ctx.state;
  if (st.courseLength <= 0) return ctx.hud.trackLeft;
  return ctx.hud.trackLeft + static_cast<float>(kTrackLength * st.trackDistance / st.courseLength);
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
