// Animated effects of a run and of the story: the big coin, the cash pop-ups (one sheet
// per level of the cash upgrade, showing what a nerd pays at it), the hit puff, the goal
// badge, the car explosion and its debris, and the two blinking prompts.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "asset.hpp"
#include "car_painter.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"

namespace brunt::artgen {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kGold = hex(0xF5C542), kGoldDark = hex(0xC98E1C);

Asset sheet(std::string path, double w, double h, int frames, FrameFn fn, int fw2 = 0, int fh2 = 0) {
  Asset a;
  a.path = std::move(path);
  a.w = w;
  a.h = h;
  a.frames = frames;
  a.frameW2 = fw2;
  a.frameH2 = fh2;
  a.draw = std::move(fn);
  return a;
}

void drawCoin(cairo_t* cr, int f) {
  // A full turn over the 11 frames: the face narrows to its rim and widens again.
  const double turn = 2 * kPi * f / 11.0;
  const double sx = std::cos(turn);
  const double rx = std::max(3.0, std::fabs(sx) * 22), ry = 22;
  const Pt c{25.5, 25.5};
  // The rim, seen as the coin turns.
  const double edge = 4 * std::sqrt(std::max(0.0, 1 - sx * sx)) + 1;
  paint(cr, [&](cairo_t* k) { pathRoundRect(k, c.x - rx - edge / 2, c.y - ry, 2 * rx + edge, 2 * ry, rx); }, flat(kGoldDark));
  paint(cr, [&](cairo_t* k) { pathEllipse(k, c.x + (sx >= 0 ? -edge / 2 : edge / 2), c.y, rx, ry); }, toon(kGold));
  if (std::fabs(sx) > 0.35) {
    Saved s(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, std::fabs(sx), 1);
    paint(cr, [](cairo_t* k) { pathEllipse(k, 0, 0, 15, 15); }, flat(hex(0xF8D66D), 2.0));
    TextStyle t;
    t.font = Font::Umbrage;
    t.size = 26;
    t.fill = kGoldDark;
    drawTextCentred(cr, "B", {0.5, 0.5}, t);
  }
  if (f == 2 || f == 8) sparkle(cr, {c.x - 12, c.y - 12}, 6);
}

void drawCash(cairo_t* cr, int f, int level) {
  // Rises and fades over its seven frames; shows what a nerd pays at this level. The
  // pop-up plays once and stays where it played, so its last frame is empty: it is gone.
  if (f == 6) return;
  const double t = f / 6.0;
  const double y = 34 - 22 * std::sqrt(t);
  const double pop = f == 0 ? 0.6 : (f == 1 ? 1.1 : 1.0);
  const double alpha = f >= 5 ? 1.0 - (f - 4) * 0.35 : 1.0;
  const std::string text = "+" + std::to_string(1 + level);
  cairo_push_group(cr);
  {
    Saved s(cr);
    cairo_translate(cr, 21, y);
    cairo_scale(cr, pop, pop);
    // A small coin behind the number.
    paint(cr, [](cairo_t* k) { pathEllipse(k, -10, 2, 6, 6); }, toon(kGold, 2.0));
    TextStyle st;
    st.font = Font::Umbrage;
    st.size = 21;
    st.fill = level >= 3 ? hex(0xFFD83B) : hex(0x7CFC7C);
    st.outline = 2.2;
    drawTextCentred(cr, text, {5, 0}, st);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void drawPaff(cairo_t* cr, int f) {
  // Like the cash pop-up, the puff stays on its last frame after playing: leave it empty.
  if (f == 6) return;
  const Pt c{31.5, 22};
  if (f <= 3) {
    const double scale = std::array<double, 4>{0.45, 1.0, 1.05, 0.8}[static_cast<std::size_t>(f)];
    impactBurst(cr, c, 21 * scale, 11 * scale, 10, hex(0xFFFFFF), f * 9.0);
    impactBurst(cr, c, 14 * scale, 7 * scale, 8, hex(0xFFE14A), f * 9.0 + 20);
    if (f == 1 || f == 2) {
      TextStyle t;
      t.font = Font::Umbrage;
      t.size = 15;
      t.fill = hex(0xE74C3C);
      t.outline = 1.6;
      drawTextCentred(cr, "PAF!", c, t);
    }
  }
  if (f >= 3) {
    const double spread = (f - 2) * 5.0, alpha = 1.0 - (f - 3) * 0.22;
    for (int i = 0; i < 4; ++i) {
      const double a = kPi / 4 + i * kPi / 2;
      dustPuff(cr, {c.x + std::cos(a) * spread * 1.5, c.y + std::sin(a) * spread}, 9 - (f - 3) * 1.2, hex(0xF2F3F4), alpha, 4, a);
    }
  }
}

void drawGoal(cairo_t* cr, int f) {
  // Frame 1 is empty: the badge rests on it until a goal is reached. It pops in, shines,
  // and is gone again by frame 20.
  if (f == 0 || f == 19) return;
  double scale = 1.0;
  if (f <= 4) scale = std::array<double, 5>{0, 0.35, 0.8, 1.2, 1.05}[static_cast<std::size_t>(f)];
  if (f >= 16) scale = 1.0 - (f - 15) * 0.28;
  const Pt c{32, 31};
  Saved s(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, scale, scale);
  // Turning rays behind.
  for (int i = 0; i < 12; ++i) {
    const double a = deg2rad(i * 30.0 + f * 6.0);
    fillOnly(cr, [&](cairo_t* k) { pathPoly(k, {{0, 0}, {std::cos(a - 0.12) * 32, std::sin(a - 0.12) * 32}, {std::cos(a + 0.12) * 32, std::sin(a + 0.12) * 32}}); },
             hex(0xFFF3B0), 0.7);
  }
  // Ribbon tails, then the star badge.
  paint(cr, [](cairo_t* k) { pathPoly(k, {{-12, 8}, {-18, 28}, {-11, 24}, {-6, 30}, {-2, 12}}); }, toon(hex(0xE74C3C), 2.2));
  paint(cr, [](cairo_t* k) { pathPoly(k, {{12, 8}, {18, 28}, {11, 24}, {6, 30}, {2, 12}}); }, toon(hex(0xE74C3C), 2.2));
  paint(cr, [](cairo_t* k) { pathStar(k, {0, -1}, 23, 13, 8, -90); }, toon(kGold, 2.6));
  paint(cr, [](cairo_t* k) { pathEllipse(k, 0, -1, 12, 12); }, flat(hex(0xF8D66D), 2.0));
  strokeLine(cr, {{-6, -1}, {-1.5, 4}, {7, -6}}, hex(0x1E8449), 3.4);
  // The shine sweeping across.
  if (f >= 6 && f <= 12) {
    Saved clip(cr);
    pathStar(cr, {0, -1}, 23, 13, 8, -90);
    cairo_clip(cr);
    const double x = -30 + (f - 6) * 10.0;
    fillOnly(cr, [&](cairo_t* k) { pathPoly(k, {{x, -30}, {x + 7, -30}, {x - 3, 30}, {x - 10, 30}}); }, hex(0xFFFFFF), 0.75);
  }
  if (f >= 5 && f <= 15 && f % 3 == 0) sparkle(cr, {18, -18}, 5);
}

void drawExplosion(cairo_t* cr, int f) {
  // 76 by 77.5 units, painted only at double resolution (152 by 155 pixels).
  const Pt c{38, 42};
  Prng rnd = Prng::forName("boom", static_cast<std::uint64_t>(f));
  const Rgb smoke = hex(0x5B5560), fire = hex(0xF39C12), core = hex(0xFFF3A0);
  switch (f) {
    case 0:
      impactBurst(cr, c, 30, 14, 12, hex(0xFFFFFF), 0);
      impactBurst(cr, c, 20, 10, 10, core, 15);
      break;
    case 1:
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        dustPuff(cr, {c.x + std::cos(a) * 18, c.y + std::sin(a) * 16}, 14, smoke, 1.0, 4, a);
      }
      dustPuff(cr, c, 30, fire, 1.0, 7, 0.3);
      dustPuff(cr, {c.x, c.y + 2}, 17, core, 1.0, 5, 1.1);
      break;
    case 2:
      for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + 0.2;
        dustPuff(cr, {c.x + std::cos(a) * 22, c.y + std::sin(a) * 19}, 15, smoke, 1.0, 4, a);
      }
      dustPuff(cr, c, 22, hex(0xE67E22), 1.0, 6, 0.8);
      dustPuff(cr, {c.x, c.y - 2}, 10, core, 1.0, 4, 0.1);
      break;
    default:
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.5;
        dustPuff(cr, {c.x + std::cos(a) * 20, c.y - 6 + std::sin(a) * 16}, 12 + rnd.range(0, 3), mix(smoke, hex(0x9A96A0), 0.5), 0.75, 4, a);
      }
      break;
  }
  // Flying bits.
  if (f >= 1) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5 + 0.4;
      const double r = 20 + f * 6.0;
      const Pt p{c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.9};
      paint(cr, [&](cairo_t* k) { pathPoly(k, {{p.x - 3, p.y - 2}, {p.x + 2, p.y - 3}, {p.x + 3, p.y + 2}, {p.x - 2, p.y + 3}}); },
            flat(hex(0x34495E), 1.4));
    }
  }
}

void drawDebris(cairo_t* cr) {
  // What is left of a car: a crumpled shell, a loose wheel, a door and smoke.
  Prng rnd = Prng::forName("debris");
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 82, 52, 78, 4); }, kInk, 0.3);
  paint(cr, [](cairo_t* c) { pathPoly(c, {{30, 52}, {38, 30}, {62, 24}, {96, 28}, {118, 22}, {134, 34}, {140, 52}}); },
        toon(hex(0x5D5A5F)));
  paint(cr, [](cairo_t* c) { pathPoly(c, {{60, 30}, {92, 32}, {88, 42}, {64, 42}}); }, flat(hex(0x2C2A30), 2.0));
  for (int i = 0; i < 3; ++i) crack(cr, {76, 36}, i * 120.0, 12, rnd, 1.2, hex(0xB0B3B8));
  // The wheel rolled off to the left and a bent door to the right.
  paint(cr, [](cairo_t* c) { pathEllipse(c, 16, 42, 12, 12); }, toon(hex(0x25222B)));
  paint(cr, [](cairo_t* c) { pathEllipse(c, 16, 42, 5, 5); }, flat(hex(0x8D8A86), 2.0));
  paint(cr, [](cairo_t* c) { pathPoly(c, {{138, 52}, {146, 34}, {162, 38}, {158, 53}}); }, toon(hex(0x7B7D7D), 2.4));
  for (int i = 0; i < 8; ++i) {
    const Pt p{rnd.range(26, 150), rnd.range(44, 53)};
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{p.x - 3, p.y}, {p.x, p.y - 3}, {p.x + 3, p.y}, {p.x, p.y + 2}}); },
          flat(i % 2 ? hex(0x9FD3F0) : hex(0x34495E), 1.2));
  }
  dustPuff(cr, {84, 16}, 11, hex(0x7F7A82), 0.8, 5, 0.6);
  dustPuff(cr, {104, 8}, 7, hex(0x9A96A0), 0.6, 4, 1.4);
}

// A blinking line of text over `frames` frames: full for the first half, then it dims away
// and comes back.
void drawPrompt(cairo_t* cr, int f, int frames, double w, double frameH, double h, const char* text) {
  const double phase = static_cast<double>(f) / frames;
  const double alpha = phase < 0.5 ? 1.0 : 0.25 + 0.75 * std::fabs(std::cos((phase - 0.5) * 2 * kPi));
  cairo_push_group(cr);
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = h * 0.95;
  t.fill = hex(0xFFFFFF);
  t.outline = h * 0.09;
  t.tracking = h * 0.08;
  drawTextFitted(cr, text, {w / 2, frameH / 2}, w - 2, t);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void addEffectAssets(std::vector<Asset>& out) {
  out.push_back(sheet("anim/bigCoin.png", 51, 51, 11, drawCoin));
  for (int level = 0; level <= 5; ++level)
    out.push_back(sheet("anim/cash_" + std::to_string(level) + ".png", 42, 46, 7,
                        [level](cairo_t* cr, int f) { drawCash(cr, f, level); }));
  out.push_back(sheet("anim/paff.png", 63, 44, 7, drawPaff, 125, 87));
  out.push_back(sheet("anim/goal.png", 64, 62, 20, drawGoal, 128, 124));

  Asset boom = sheet("anim/explosion_car-x2.png", 76, 77.5, 4, drawExplosion, 152, 155);
  boom.normal = false;
  boom.doubledPath = "anim/explosion_car-x2.png";
  out.push_back(std::move(boom));

  Asset debris = sheet("anim/car1_explosion.png", 164, 56, 1, [](cairo_t* cr, int) { drawDebris(cr); });
  out.push_back(std::move(debris));

  // The prompts in the words of the input in use: a finger, the mouse, the keyboard, a pad.
  struct Words {
    const char* suffix;
    const char* toContinue;
    const char* toStart;
  };
  for (const Words& w : {Words{"", "TAP TO CONTINUE", "TAP THE SCREEN TO START"},
                         Words{"_click", "CLICK TO CONTINUE", "CLICK TO START"},
                         Words{"_key", "PRESS ENTER TO CONTINUE", "PRESS ENTER TO START"},
                         Words{"_pad", "PRESS A TO CONTINUE", "PRESS A TO START"}}) {
    const std::string toContinue = w.toContinue, toStart = w.toStart;
    out.push_back(sheet("anim/continu" + std::string(w.suffix) + ".png", 139, 13, 10,
                        [toContinue](cairo_t* cr, int f) { drawPrompt(cr, f, 10, 139, 13, 10.5, toContinue.c_str()); },
                        278, 24));
    out.push_back(sheet("anim/tap" + std::string(w.suffix) + ".png", 182, 20, 20,
                        [toStart](cairo_t* cr, int f) { drawPrompt(cr, f, 20, 182, 20, 17, toStart.c_str()); }, 367, 40));
  }
}

}  // namespace brunt::artgen
