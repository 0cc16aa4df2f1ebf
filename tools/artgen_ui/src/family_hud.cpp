// The run's heads-up display: bars, speedometer, labels, warnings, the progress track,
// the item icons and the round buttons (also used by the mini-games).
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
constexpr double kPi = 3.14159265358979323846;

// A glass tube: ink rim, clear inside (the fill is drawn under it), a gleam and level ticks.
void barFrame(cairo_t* cr, double w, double h, double fillTop, double fillH, double tickStep, double markAt) {
  const double lw = 1.5;
  cairo_new_path(cr);
  roundRect(cr, lw / 2, lw / 2, w - lw, h - lw, 3);
  ink(cr, lw);
  const Box inside{lw, fillTop + 0.01, w - 2 * lw, fillH};
  // gleam across the top of the glass
  cairo_new_path(cr);
  roundRect(cr, inside.x + 1.5, inside.y + 1.2, inside.w - 3, std::max(1.5, fillH * 0.16), 1);
  colour(cr, pal::white, 0.45);
  cairo_fill(cr);
  // level ticks
  cairo_new_path(cr);
  for (double x = tickStep; x < w - 2; x += tickStep) {
    cairo_move_to(cr, x, inside.y);
    cairo_line_to(cr, x, inside.y + fillH * 0.28);
    cairo_move_to(cr, x, inside.bottom());
    cairo_line_to(cr, x, inside.bottom() - fillH * 0.28);
  }
  colour(cr, pal::ink, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (markAt > 0 && markAt < w) {
    cairo_new_path(cr);
    cairo_move_to(cr, markAt, inside.y);
    cairo_line_to(cr, markAt, inside.bottom());
    colour(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// The 1-unit-wide liquid: light top line, the colour, its shade at the bottom.
void liquid(cairo_t* cr, double h, const Tone& t, Rgb light) {
  const double hi = std::round(h * 0.2), lo = std::round(h * 0.3);
  cairo_rectangle(cr, 0, 0, 1, hi);
  colour(cr, light);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, hi, 1, h - hi - lo);
  colour(cr, t.base);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - lo, 1, lo);
  colour(cr, t.shade);
  cairo_fill(cr);
}

void speedometer(cairo_t* cr, const Frame& f) {
  const double cx = 40.5, cy = 41, r = 37.5;
  const double lw = 2.2;
  toned(cr, pal::dark, lw, 0, -2.5, [&] { circlePath(cr, cx, cy, r); });
  cairo_new_path(cr);
  circlePath(cr, cx, cy - 1.5, r - 5);
  fillInk(cr, pal::cream.base, 1.4);
  // eleven segments over 270 degrees, lit up to this frame
  const double a0 = kPi * 0.75, sweep = kPi * 1.5;
  const int lit = f.index + 1;
  for (int i = 0; i < 11; ++i) {
    const double t0 = a0 + sweep * i / 11.0 + 0.03, t1 = a0 + sweep * (i + 1) / 11.0 - 0.03;
    const double k = i / 10.0;
    const Rgb on = k < 0.45 ? mix(pal::green.base, pal::yellow.base, k / 0.45)
                            : mix(pal::yellow.base, pal::red.base, (k - 0.45) / 0.55);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 1.5, r - 6, t0, t1);
    cairo_arc_negative(cr, cx, cy - 1.5, r - 12.5, t1, t0);
    cairo_close_path(cr);
    colour(cr, i < lit ? on : mix(pal::grey.base, pal::cream.base, 0.4));
    cairo_fill_preserve(cr);
    colour(cr, pal::ink, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The numbers inside the ring. Segment i stands for the speeds 20 i to 20 (i + 1), so
  // the speed v sits v / 20 segments round the dial. The run shows this sheet 81 pixels
  // wide on the smallest screen, so the segments are kept slim and the numbers get the
  // room: 11 units, about 8 pixels of digit there.
  TextStyle number{Font::Umbrage, 11, pal::ink};
  for (int v = 0; v <= 200; v += 50) {
    const double t = a0 + sweep * (v / 20.0) / 11.0;
    const std::string digits = std::to_string(v);
    number.fill = v == 200 ? pal::red.shade : pal::ink;
    textCentred(cr, number, cx + 16 * std::cos(t), cy - 1.5 + 16 * std::sin(t), digits);
  }
  TextStyle label{Font::Umbrage, 9, pal::ink};
  label.tracking = 0.6;
  textCentred(cr, label, cx, cy + 19, "SPEED");
  // the needle
  const double na = a0 + sweep * (f.index + 0.5) / 11.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 1.5);
  cairo_rotate(cr, na);
  cairo_new_path(cr);
  polygonPath(cr, {-4, -2.6, r - 7, -0.6, r - 7, 0.6, -4, 2.6});
  fillInk(cr, pal::red.base, 1.2);
  cairo_restore(cr);
  cairo_new_path(cr);
  circlePath(cr, cx, cy - 1.5, 4.5);
  fillInk(cr, pal::steel.base, 1.4);
  if (f.index == 10) {  // flat out: sparks around the rim
    for (int i = 0; i < 6; ++i) {
      const double t = a0 + sweep * (0.75 + 0.05 * i);
      cairo_new_path(cr);
      starPath(cr, cx + (r - 5) * std::cos(t), cy - 1.5 + (r - 5) * std::sin(t), 3.6, 1.5, 4, 10.0 * i);
      fillInk(cr, pal::yellow.base, 0.8);
    }
  }
}

// A HUD label: a tag with the word on the left, a light window for the number after it.
// The run prints its number in black (Umbrage 20) from 8 units right of the tag, the
// digits 14 units tall from 1.5 units below the picture's top (game/run/hud.cpp): the
// window uses the picture's full height and keeps only a thin shade under them.
void hudLabel(cairo_t* cr, double tagW, std::string_view word, int icon) {
  const double h = 18, lw = 1.4;
  const Box window{tagW - 6, lw / 2, 160 - tagW + 6 - lw / 2, h - lw};
  cairo_new_path(cr);
  roundRect(cr, window.x, window.y, window.w, window.h, 4);
  colour(cr, pal::cream.base);
  cairo_fill(cr);
  // its one shade along the bottom, below the digits
  cairo_save(cr);
  cairo_new_path(cr);
  roundRect(cr, window.x, window.y, window.w, window.h, 4);
  cairo_clip(cr);
  cairo_rectangle(cr, window.x, window.bottom() - 1.5, window.w, 1.5);
  colour(cr, pal::cream.shade);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundRect(cr, window.x, window.y, window.w, window.h, 4);
  ink(cr, lw);
  panel(cr, {0.6, 0.6, tagW, h - 1.2}, pal::yellow, 4, 1.2, 2.5);
  double x = 4;
  if (icon == 1 || icon == 2 || icon == 3) {
    const char* mark = icon == 1 ? "$" : icon == 2 ? "$" : "\u20ac";
    coin(cr, 10.5, 8.2, 6, mark);
    if (icon == 2) {  // a little maple leaf on the Canadian coin's rim
      cairo_new_path(cr);
      starPath(cr, 15, 3.5, 2.6, 1.2, 5);
      fillInk(cr, pal::red.base, 0.6);
    }
    x = 19;
  } else if (icon == 4) {
    // a small flag for the distance
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 15);
    cairo_line_to(cr, 6, 3);
    ink(cr, 1.4);
    cairo_new_path(cr);
    polygonPath(cr, {6.5, 3, 15, 5.5, 6.5, 8.5});
    fillInk(cr, pal::red.base, 1);
    x = 16.5;
  }
  TextStyle s{Font::Umbrage, 15.5, pal::white, 1.3};
  s.tracking = 0.4;
  s = fitted(cr, s, word, tagW - x - 3);
  text(cr, s, x, 8.2 + capHeight(cr, s) / 2, word);
}

// The blinking banner before a wall. n picks the city's colours.
void warning(cairo_t* cr, const Frame& f, int n, bool finalWall) {
  const double w = 204, h = 46;
  const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * f.index / f.count);  // 1 on the first frame
  Tone band = n == 1 ? pal::yellow : n == 2 ? pal::red : pal::blue;
  Rgb stripeA = n == 1 ? pal::yellow.base : n == 2 ? pal::white : pal::white;
  Rgb stripeB = n == 1 ? pal::ink : n == 2 ? pal::red.base : pal::red.base;
  // glow behind
  cairo_new_path(cr);
  roundRect(cr, 1, 1, w - 2, h - 2, 10);
  colour(cr, finalWall ? pal::red.base : pal::yellow.base, 0.25 + 0.35 * pulse);
  cairo_fill(cr);
  const double inset = 3.5 - 1.5 * pulse;
  const Box b{inset, inset, w - 2 * inset, h - 2 * inset};
  cairo_save(cr);
  cairo_new_path(cr);
  roundRect(cr, b.x, b.y, b.w, b.h, 7);
  cairo_clip(cr);
  stripes(cr, b, 6, stripeA, stripeB, 0.7);
  cairo_new_path(cr);
  roundRect(cr, b.x + 13, b.y + 3, b.w - 26, b.h - 6, 5);
  Rgb face = mix(pal::dark.base, pal::dark.shade, 1 - pulse);
  colour(cr, face);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundRect(cr, b.x, b.y, b.w, b.h, 7);
  ink(cr, 2);
  // little brick wall icon on the left
  const double bx = b.x + 18, by = b.y + 9;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) {
      const double ox = (r % 2) ? 4 : 0;
      cairo_new_path(cr);
      cairo_rectangle(cr, bx + ox + c * 8, by + r * 7, 7.5, 6.5);
      fillInk(cr, pal::brick.base, 0.9);
    }
  }
  TextStyle big{Font::Umbrage, 22, mix(band.base, pal::white, 0.25 * (1 - pulse)), 1.6};
  big.tracking = 0.8;
  const std::string_view title = finalWall ? "FINAL WALL!" : "WALL AHEAD!";
  big = fitted(cr, big, title, b.w - 70);
  const double tx = b.x + 42;
  text(cr, big, tx, b.y + 20, title);
  TextStyle small{Font::FrancoisOne, 8.5, pal::white, 0};
  const std::string_view sub = finalWall ? "SMASH IT AT FULL SPEED" : "DASH THROUGH IT";
  small = fitted(cr, small, sub, b.w - 70);
  text(cr, small, tx + 1, b.y + 32, sub);
  // the arrow on the right nudges forward with the blink
  cairo_new_path(cr);
  arrowPath(cr, b.right() - 22 + 2 * pulse, b.cy(), 16, 6, 0);
  fillInk(cr, band.base, 1.3);
}

void track(cairo_t* cr) {
  const double lw = 1.5;
  const Box road{6, 9, 308, 12};
  panel(cr, road, pal::dark, 6, lw, 2.5);
  cairo_new_path(cr);
  for (double x = road.x + 10; x < road.right() - 14; x += 12) {
    cairo_rectangle(cr, x, road.cy() - 1.8, 6, 1.6);
  }
  colour(cr, pal::yellow.base);
  cairo_fill(cr);
  // start post
  cairo_new_path(cr);
  roundRect(cr, 2, 4, 6, 20, 2);
  fillInk(cr, pal::green.base, 1.2);
  // the middle wall and the end wall
  auto wallIcon = [&](double x, double top, double hgt) {
    for (int r = 0; r < 3; ++r) {
      const double bh = hgt / 3;
      const double ox = (r % 2) ? 2.5 : 0;
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 5 + ox, top + r * bh, 5, bh);
      cairo_rectangle(cr, x + ox, top + r * bh, 5, bh);
      fillInk(cr, pal::brick.base, 0.8);
    }
  };
  wallIcon(160, 5, 17);
  // chequered finish
  const Box fin{306, 2, 12, 23};
  cairo_new_path(cr);
  cairo_rectangle(cr, fin.x, fin.y, fin.w, fin.h);
  colour(cr, pal::white);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c)
      if ((r + c) % 2 == 0) cairo_rectangle(cr, fin.x + c * 4, fin.y + r * (fin.h / 6), 4, fin.h / 6);
  colour(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, fin.x, fin.y, fin.w, fin.h);
  ink(cr, 1.2);
}

void dynamiteIcon(cairo_t* cr, double w, double h) {
  const double lw = 1.3;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2 + 3);
  cairo_rotate(cr, -0.35);
  for (int i = -1; i <= 1; ++i) {
    const double x = i * 5.8 - 2.9;
    toned(cr, pal::red, lw, 1.2, 0, [&] { roundRect(cr, x, -8, 5.8, 17, 1.5); });
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, -9, -2, 17.4, 3.2);
  fillInk(cr, pal::ink, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -8);
  cairo_curve_to(cr, 0, -12, 4, -11, 4, -14);
  ink(cr, 1.2);
  cairo_restore(cr);
  cairo_new_path(cr);
  starPath(cr, w / 2 + 8.5, 3.8, 4.2, 1.6, 6, 0);
  fillInk(cr, pal::yellow.base, 0.8);
}

void boostIcon(cairo_t* cr, double h) {
  cairo_new_path(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = 7 + i * 8;
    polygonPath(cr, {x, 5, x + 9, h / 2, x, h - 5, x + 4, h / 2});
  }
  fillInk(cr, pal::yellow.base, 1.3);
  cairo_new_path(cr);
  cairo_move_to(cr, 1, h / 2 - 5);
  cairo_line_to(cr, 6, h / 2 - 5);
  cairo_move_to(cr, 0.5, h / 2);
  cairo_line_to(cr, 7, h / 2);
  cairo_move_to(cr, 1, h / 2 + 5);
  cairo_line_to(cr, 6, h / 2 + 5);
  ink(cr, 1.3);
  cairo_new_path(cr);
  polygonPath(cr, {17, 6, 26, h / 2, 17, h - 6, 21, h / 2});
  fillInk(cr, pal::orange.base, 1.3);
}

// The disabled mark: a red cross over the button.
void crossMark(cairo_t* cr, double w, double h) {
  auto bars = [&] {
    const double t = 4.2;
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, w - 4, h - 4);
    cairo_move_to(cr, w - 4, 4);
    cairo_line_to(cr, 4, h - 4);
    (void)t;
  };
  cairo_new_path(cr);
  bars();
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_new_path(cr);
  bars();
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 5, 5);
  cairo_line_to(cr, w / 2 - 2, h / 2 - 3);
  colour(cr, pal::white, 0.5);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// The back button. The runs draw it 61 x 60 over the pause button, the world map squeezes
// the same file into 56 x 40. So it is a rounded plate (not a disc, which would turn into
// an oval) painted on a canvas 1.2 times taller than it is drawn: a little tall at 61 x 60,
// a little flat at 56 x 40, right at neither extreme and wrong at none.
void backButton(cairo_t* cr, double w, double h) {
  constexpr double kStretch = 1.2;
  const double vh = h / kStretch;
  cairo_save(cr);
  cairo_scale(cr, 1, kStretch);
  // Edge to edge, so that in the runs it hides the pause button it is shown over.
  const double lw = 2.4, lip = 5, edge = 0.3;
  panel(cr, {edge, edge, w - 2 * edge, vh - 2 * edge}, pal::red, 12, lw, lip);
  const double cx = w / 2, cy = (vh - lip) / 2 + 0.6;
  cairo_new_path(cr);
  arrowPath(cr, cx, cy, 34, 10.5, 180);
  fillInk(cr, pal::white, 2);
  cairo_restore(cr);
}

void flashBurst(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  colour(cr, pal::white, 0.55);
  cairo_fill(cr);
  cairo_new_path(cr);
  starPath(cr, w / 2, h / 2, h * 0.62, h * 0.36, 14, 5);
  colour(cr, pal::cream.base, 0.85);
  cairo_fill(cr);
  cairo_new_path(cr);
  starPath(cr, w / 2, h / 2, h * 0.4, h * 0.24, 12, 12);
  colour(cr, hex(0xfff3a6), 0.95);
  cairo_fill(cr);
  cairo_new_path(cr);
  circlePath(cr, w / 2, h / 2, h * 0.18);
  colour(cr, pal::white);
  cairo_fill(cr);
}

}  // namespace

// Icons on the round buttons, shared with the other screens.
void drawPauseIcon(cairo_t* cr, double cx, double cy, double s) {
  for (double dx : {-0.3, 0.3}) {
    cairo_new_path(cr);
    roundRect(cr, cx + dx * s - s * 0.12, cy - s * 0.36, s * 0.24, s * 0.72, s * 0.06);
    fillInk(cr, pal::white, s * 0.08);
  }
}
void drawPlayIcon(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  polygonPath(cr, {cx - s * 0.28, cy - s * 0.4, cx + s * 0.42, cy, cx - s * 0.28, cy + s * 0.4});
  fillInk(cr, pal::white, s * 0.08);
}

void addHud(AssetList& list) {
  for (int level = 0; level <= 4; ++level) {
    const int w = 50 + 25 * level;
    list.image("interface/lifebar/barreVie_" + std::to_string(level) + ".png", w, 16,
               [w](cairo_t* cr, const Frame&) { barFrame(cr, w, 16, 1.5, 13, 25, 0); });
  }
  list.image("interface/lifebar/vieLiquid.png", 1, 13,
             [](cairo_t* cr, const Frame&) { liquid(cr, 13, pal::red, hex(0xff9a86)); });
  for (int level = 0; level <= 5; ++level) {
    const int w = 64 + 32 * level;
    list.image("interface/dashbar/barreDash_" + std::to_string(level) + ".png", w, 29,
               [w](cairo_t* cr, const Frame&) { barFrame(cr, w, 29, 1.5, 25.5, 32, 32); });
  }
  // The tutorial's short bar: a dash there costs 25, and five dummies fill it from 50.
  list.image("interface/dashbar/barreDash_tutorial.png", 75, 29,
             [](cairo_t* cr, const Frame&) { barFrame(cr, 75, 29, 1.5, 25.5, 25, 25); });
  list.image("interface/dashbar/dashLiquid.png", 1, 27,
             [](cairo_t* cr, const Frame&) { liquid(cr, 27, {hex(0x3fb8f0), hex(0x2276b8)}, hex(0xbfeeff)); });
  list.image("interface/tntActif.png", 28, 29, [](cairo_t* cr, const Frame& f) { dynamiteIcon(cr, f.w, f.h); });
  list.image("interface/boostActif.png", 28, 29, [](cairo_t* cr, const Frame& f) { boostIcon(cr, f.h); });
  list.image("interface/flag.png", 16, 20, [](cairo_t* cr, const Frame&) {
    cairo_new_path(cr);
    cairo_move_to(cr, 3.5, 19);
    cairo_line_to(cr, 3.5, 1.5);
    colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 4.5, 1.5);
    cairo_curve_to(cr, 8, 0.5, 10, 3.5, 14.5, 2.5);
    cairo_line_to(cr, 14.5, 10);
    cairo_curve_to(cr, 10, 11, 8, 8, 4.5, 9);
    cairo_close_path(cr);
    fillInk(cr, pal::red.base, 1.2);
    cairo_new_path(cr);
    ellipsePath(cr, 3.5, 18.5, 3, 1.3);
    fillInk(cr, pal::steel.base, 0.8);
  });
  list.sheet("interface/speedometre.png", 81, 81, 11, speedometer, 161, 161);
  list.image("interface/score.png", 160, 18, [](cairo_t* cr, const Frame&) { hudLabel(cr, 60, "SCORE", 0); });
  list.image("interface/us.png", 160, 18, [](cairo_t* cr, const Frame&) { hudLabel(cr, 63, "US", 1); });
  list.image("interface/can.png", 160, 18, [](cairo_t* cr, const Frame&) { hudLabel(cr, 63, "CAN", 2); });
  list.image("interface/eur.png", 160, 18, [](cairo_t* cr, const Frame&) { hudLabel(cr, 63, "EUR", 3); });
  list.image("interface/distance.png", 160, 18, [](cairo_t* cr, const Frame&) { hudLabel(cr, 86, "DISTANCE", 4); });
  for (int n = 1; n <= 3; ++n) {
    list.sheet("interface/midlevel_" + std::to_string(n) + ".png", 204, 46, 10,
               [n](cairo_t* cr, const Frame& f) { warning(cr, f, n, false); }, 412, 91);
    list.sheet("interface/endlevel_" + std::to_string(n) + ".png", 204, 46, 10,
               [n](cairo_t* cr, const Frame& f) { warning(cr, f, n, true); }, 412, 91);
  }
  list.image("interface/trajet.png", 320, 27, [](cairo_t* cr, const Frame&) { track(cr); });
  list.image("interface/bruntHead.png", 37, 43, [](cairo_t* cr, const Frame& f) {
    fig::bruntHead(cr, f.w / 2, f.h / 2 + 1, 28.5, fig::Face::Angry, 1.6);
  });
  list.image("interface/bt_jump.png", 60, 59, [](cairo_t* cr, const Frame&) {
    const double fy = roundButton(cr, 30, 29.5, 28.5, pal::blue, 2.4);
    cairo_new_path(cr);
    arrowPath(cr, 30, fy - 5, 26, 9, -90);
    fillInk(cr, pal::white, 1.6);
    TextStyle s{Font::Umbrage, 12, pal::white, 1.2};
    textCentred(cr, s, 30, fy + 14, "JUMP");
  });
  list.image("interface/bt_dash.png", 60, 59, [](cairo_t* cr, const Frame&) {
    const double fy = roundButton(cr, 30, 29.5, 28.5, pal::orange, 2.4);
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i) {
      const double x = 18 + i * 10;
      polygonPath(cr, {x, fy - 15, x + 12, fy - 5, x, fy + 5, x + 4, fy - 5});
    }
    fillInk(cr, pal::white, 1.5);
    TextStyle s{Font::Umbrage, 12, pal::white, 1.2};
    textCentred(cr, s, 30, fy + 14, "DASH");
  });
  list.image("interface/x_bt.png", 31, 41, [](cairo_t* cr, const Frame& f) { crossMark(cr, f.w, f.h); });
  list.image("interface/btPause.png", 60, 60, [](cairo_t* cr, const Frame&) {
    const double fy = roundButton(cr, 30, 30, 28.5, pal::yellow, 2.4);
    drawPauseIcon(cr, 30, fy, 30);
  });
  list.image("interface/btPlay.png", 60, 59, [](cairo_t* cr, const Frame&) {
    const double fy = roundButton(cr, 30, 29.5, 28.5, pal::green, 2.4);
    drawPlayIcon(cr, 31.5, fy, 30);
  });
  list.image("interface/btBack.png", 61, 60, [](cairo_t* cr, const Frame&) { backButton(cr, 61, 60); });
  list.image("interface/boom.png", 760, 400, [](cairo_t* cr, const Frame& f) { flashBurst(cr, f.w, f.h); });
}

}  // namespace brunt::artgen
