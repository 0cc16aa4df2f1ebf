// The arcade: the mini-game menu (a cabinet), Duru'r'Azir at the fair (the booth, its
// nine nerds) and BruntFall, all in 8-bit pixels: the hero's sheet, the falling screens,
// cars and nerds, the coin, the heart, the ground, the wall, the buttons and the texts.
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"
#include "pixel_art.hpp"
#include "prng.hpp"
#include "scenes.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
constexpr double kPi = 3.14159265358979323846;

// ---- pixel maps ----
const px::Map kHeroTop = {
    "......kkkkkk........",
    ".....kssssssk.......",
    "....kssssssssk......",
    "....kssssskkkk......",
    "....ksssssswkk......",
    "....kssssssssskk....",
    "....kSssssssssk.....",
    "....kSSssskkkssk....",
    ".....kSSSSSSSSk.....",
    "...kkkkssssskkkk....",
    "..kssrrrrrrrrrrssk..",
    ".kssSrrrrrrrrrRSssk.",
    ".kssSrrrrrrrrrRSssk.",
    ".ksskrrrrrrrrrRkssk.",
    ".ksskrrrrrrrrRRkssk.",
    ".kssskkkkkkkkkkksssk",
    ".kSSk.kbbbbbbbk.kSSk",
};
const px::Map kLegsIdle = {
    "......kbbbbbbbk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbkkbbBk.....",
    ".....kttttkttttk....",
    ".....kkkkkkkkkkk....",
};
const px::Map kLegsA = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    "....kbbBk..kbbBk....",
    "....kbbk....kbbk....",
    "...kbbk......kbbk...",
    "...kbbk......kbbBk..",
    "..kbbk........kbbk..",
    ".kttttk......kttttk.",
    ".kkkkkk......kkkkkk.",
};
const px::Map kLegsB = {
    "......kbbbbbbbk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    ".......kbbkbbBk.....",
    ".......kbbkbbk......",
    "......kbbk.kbbk.....",
    ".....kbbk..kbbk.....",
    "....kttttkkttttk....",
    "....kkkkkkkkkkkk....",
};
const px::Map kLegsC = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    ".....kbbk..kbbBk....",
    "....kbbk....kbbk....",
    "....kbbk.....kbbk...",
    "...kbbk......kbbk...",
    "...kbbk.......kbbk..",
    "..kttttk.....kttttk.",
    "..kkkkkk.....kkkkkk.",
};
const px::Map kLegsJump = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    "....kbbBk..kbbBk....",
    "...kbbBk....kbbk....",
    "...kbbk......kbbk...",
    "....kttk....kttk....",
    "...kttttk..kttttk...",
    "....kkkk....kkkk....",
    "....................",
};
const px::Map kNerd = {
    "......kkkkkk........",
    ".....khhhhhhk.......",
    "....khhhhhhhhk......",
    "....khsssssshk......",
    "....kkkkkkkkkkk.....",
    "....kwwkskwwksk.....",
    "....kwekskwekk......",
    "....kkkkkkkkkk......",
    "....ksssssssssk.....",
    "....kssskkksssk.....",
    ".....ksssssssk......",
    "......kkssskk.......",
    "....kkcccwccckk.....",
    "...kcccccwcccccck...",
    "..kcckcccwcccckcck..",
    "..kcckcccwcppckcck..",
    "..kcckcccwcppckcck..",
    "..kcckcccwcccckcck..",
    "..kssk.kcccccck.kssk",
    "..kssk.kkkkkkkk.kssk",
    ".......kttttttk.....",
    ".......kttkkttk.....",
    ".......kttk.kttk....",
    ".......kttk..kttk...",
    "......kttk....ktk...",
    "......kttk....kttk..",
    ".....kkkkk...kkkkk..",
    ".....kkkkk...kkkkk..",
};
const px::Map kCoin0 = {
    "..kkkkkk..",
    ".kyyyyyyk.",
    "kyyywwyyyk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyyyyyyyYk",
    "kyyyyyyYYk",
    ".kYYYYYYk.",
    "..kkkkkk..",
};
const px::Map kCoin1 = {
    "...kkkk...",
    "..kyyyyk..",
    "..kywyyk..",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kyyyyYYk.",
    "..kyyYYk..",
    "..kYYYYk..",
    "...kkkk...",
};
const px::Map kCoin2 = {
    "....kk....",
    "...kyyk...",
    "...kwyk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kYYk...",
    "....kk....",
};
const px::Map kHeart = {
    ".kkk..kkk.",
    "krrrkkrwrk",
    "krrrrrrrwk",
    "krrrrrrrrk",
    ".krrrrrrk.",
    "..krrrrk..",
    "...krrk...",
    "....kk....",
};
const px::Map kHeartEmpty = {
    ".kkk..kkk.",
    "kgggkkgggk",
    "kgggggggDk",
    "kgggggggDk",
    ".kgggggDk.",
    "..kgggDk..",
    "...kgDk...",
    "....kk....",
};
const px::Map kScreen = {
    "kkkkkkkkkkkkkkkkkkkk",
    "kggggggggggggggggggk",
    "kgkkkkkkkkkkkkkkkkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbwwbbbbbbwwbbkgk",
    "kgkbbwwbbbbbbwwbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbwwwwwwwwbbbkgk",
    "kgkbbwbbbbbbbbwbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkkkkkkkkkkkkkkkkgk",
    "kggggggggggggggrgggk",
    "kGGGGGGGGGGGGGGGGGGk",
    "kkkkkkkkkkkkkkkkkkkk",
    "......kkggggkk......",
    "......kGGGGGGk......",
    "....kkkkkkkkkkkk....",
    "....kGGGGGGGGGGk....",
    "....kkkkkkkkkkkk....",
};

const Rgb kNight = hex(0x14122b);
const Rgb kNeonPink = hex(0xff4fa3);
const Rgb kNeonCyan = hex(0x49e8ff);

px::Palette heroPalette() {
  return {{'k', hex(0x1a1520)}, {'s', hex(0xf3bb8c)}, {'S', hex(0xc98c5d)}, {'r', hex(0xe2432e)},
          {'R', hex(0xa92d1d)}, {'b', hex(0x456fa8)}, {'B', hex(0x2f4e7c)}, {'w', hex(0xffffff)},
          {'t', hex(0x6b4226)}};
}

void heroFrame(cairo_t* cr, const Frame& f) {
  const double cell = 3;
  const px::Map* legs[] = {&kLegsIdle, &kLegsA, &kLegsB, &kLegsC, &kLegsB, &kLegsJump};
  const int i = std::min(f.index, 5);
  const double top = i == 5 ? 0 : 1;
  px::draw(cr, 0, top, cell, kHeroTop, heroPalette());
  px::draw(cr, 0, top + 17 * cell, cell, *legs[i], heroPalette());
  if (i == 5) {  // the jump: fists up
    px::block(cr, 0, 9, 6, 6, hex(0x1a1520));
    px::block(cr, 54, 9, 6, 6, hex(0x1a1520));
  }
}

void coinFrame(cairo_t* cr, const Frame& f) {
  const px::Palette p = {{'k', hex(0x1a1520)}, {'y', hex(0xf8c630)}, {'Y', hex(0xcc921a)}, {'w', hex(0xfff6c8)}};
  const px::Map* frames[] = {&kCoin0, &kCoin1, &kCoin2, &kCoin1};
  px::draw(cr, 0, 0.5, 3, *frames[f.index % 4], p, f.index == 3);
}

// Arcade lettering: the face drawn fat with a dark rim and a drop shadow, so the thin
// pixel font reads on the busy field.
void pixelText(cairo_t* cr, double cx, double cy, double size, std::string_view s, Rgb fill, Rgb shadow) {
  const double rim = std::max(0.8, size * 0.07);
  TextStyle sh{Font::PixelSix, size, shadow, rim * 1.6, shadow};
  textCentred(cr, sh, cx + size * 0.08, cy + size * 0.08, s);
  TextStyle t{Font::PixelSix, size, fill, rim, shadow};
  textCentred(cr, t, cx, cy, s);
  TextStyle fat{Font::PixelSix, size, fill, rim * 0.35, fill};
  textCentred(cr, fat, cx, cy, s);
}

// A chunky pixel frame around a box (the arcade buttons).
void pixelButton(cairo_t* cr, double w, double h, Rgb face, Rgb edge) {
  const double c = 2;
  px::block(cr, c, 0, w - 2 * c, h, hex(0x1a1520));
  px::block(cr, 0, c, w, h - 2 * c, hex(0x1a1520));
  px::block(cr, c, c, w - 2 * c, h - 2 * c, edge);
  px::block(cr, c * 2, c * 2, w - 4 * c, h - 5 * c, face);
}

void menuCabinet(cairo_t* cr, double w, double h) {
  // the cabinet body
  cairo_new_path(cr);
  roundRect(cr, 2, 2, w - 4, h - 4, 18);
  fillInk(cr, hex(0x3a2a5c), 3);
  // marquee
  cairo_new_path(cr);
  roundRect(cr, 24, 10, w - 48, 46, 10);
  fillInk(cr, kNight, 2.5);
  TextStyle glow{Font::PixelSix, 34, kNeonPink, 3, hex(0x6e1f4a)};
  textCentred(cr, glow, w / 2, 33, "ARCADE");
  TextStyle core{Font::PixelSix, 34, pal::white};
  textCentred(cr, core, w / 2, 33, "ARCADE");
  cairo_new_path(cr);
  for (double x = 34; x < w - 30; x += 16) {
    circlePath(cr, x, 14, 2);
    circlePath(cr, x, 52, 2);
  }
  colour(cr, pal::yellow.base);
  cairo_fill(cr);
  // the screen where the game lists its two rows
  const Box scr{40, 66, w - 80, h - 66 - 74};
  cairo_new_path(cr);
  roundRect(cr, scr.x - 8, scr.y - 6, scr.w + 16, scr.h + 12, 14);
  fillInk(cr, hex(0x1d1830), 2.5);
  cairo_new_path(cr);
  roundRect(cr, scr.x, scr.y, scr.w, scr.h, 10);
  fillInk(cr, hex(0x0c2233), 2);
  cairo_save(cr);
  cairo_new_path(cr);
  roundRect(cr, scr.x, scr.y, scr.w, scr.h, 10);
  cairo_clip(cr);
  cairo_new_path(cr);
  for (double y = scr.y; y < scr.bottom(); y += 4) cairo_rectangle(cr, scr.x, y, scr.w, 1.6);
  colour(cr, hex(0x12344a), 0.8);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipsePath(cr, scr.x + scr.w * 0.25, scr.y + 18, scr.w * 0.3, 10);
  colour(cr, pal::white, 0.06);
  cairo_fill(cr);
  cairo_restore(cr);
  TextStyle hint{Font::PixelSix, 11, hex(0x49e8ff)};
  textCentred(cr, hint, w / 2, scr.bottom() - 12, "INSERT COIN");
  // the control deck
  cairo_new_path(cr);
  polygonPath(cr, {14, h - 62, w - 14, h - 62, w - 4, h - 8, 4, h - 8});
  fillInk(cr, hex(0x4b3872), 2.5);
  cairo_new_path(cr);
  circlePath(cr, 100, h - 36, 14);
  fillInk(cr, hex(0x1d1830), 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 100, h - 36);
  cairo_line_to(cr, 94, h - 54);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  circlePath(cr, 94, h - 56, 7);
  fillInk(cr, pal::red.base, 2);
  const Tone btns[] = {pal::yellow, pal::green, pal::blue, pal::red};
  for (int i = 0; i < 4; ++i) toned(cr, btns[i], 2, 0, -2, [&] { circlePath(cr, w - 200 + i * 38, h - 34, 11); });
}

// ---- Duru'r'Azir ----

const double kNerdAt[9][2] = {{103, 120}, {73, 210}, {147, 270}, {250, 120}, {236, 195},
                              {430, 120}, {384, 188}, {428, 263}, {287, 255}};

void fairground(cairo_t* cr, double w, double h, std::uint64_t seed) {
  // dusk sky in bands, then tents and a big wheel
  const Rgb bands[] = {hex(0x2b2a5e), hex(0x443a78), hex(0x6b4585), hex(0xa85a86), hex(0xe07d73)};
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, i * h * 0.12, w, h * 0.12 + 1);
    colour(cr, bands[i]);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
  colour(cr, hex(0xe07d73));
  cairo_fill(cr);
  Prng rng(seed);
  cairo_new_path(cr);
  for (int i = 0; i < 40; ++i) circlePath(cr, rng.range(0, w), rng.range(0, h * 0.35), rng.range(0.5, 1.2));
  colour(cr, pal::white, 0.8);
  cairo_fill(cr);
  // the big wheel
  const double wx = w * 0.78, wy = h * 0.34, wr = h * 0.24;
  cairo_new_path(cr);
  circlePath(cr, wx, wy, wr);
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, wx, wy);
    cairo_line_to(cr, wx + wr * std::cos(i * kPi / 4), wy + wr * std::sin(i * kPi / 4));
  }
  colour(cr, hex(0x2a2040));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_new_path(cr);
    roundRect(cr, wx + wr * std::cos(i * kPi / 4) - 6, wy + wr * std::sin(i * kPi / 4), 12, 9, 2);
    fillInk(cr, i % 2 ? pal::yellow.base : pal::red.base, 1.2);
  }
  cairo_new_path(cr);
  polygonPath(cr, {wx, wy, wx - wr * 0.6, h * 0.66, wx + wr * 0.6, h * 0.66});
  colour(cr, hex(0x2a2040));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // striped tents
  auto tent = [&](double cx, double base, double tw, double th, Rgb a, Rgb b) {
    cairo_save(cr);
    cairo_new_path(cr);
    polygonPath(cr, {cx - tw / 2, base, cx, base - th, cx + tw / 2, base});
    cairo_clip(cr);
    for (int i = -6; i < 6; ++i) {
      cairo_new_path(cr);
      polygonPath(cr, {cx, base - th, cx + i * tw / 10, base + 1, cx + (i + 1) * tw / 10, base + 1});
      colour(cr, i % 2 ? a : b);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    polygonPath(cr, {cx - tw / 2, base, cx, base - th, cx + tw / 2, base});
    ink(cr, 2.5);
    cairo_new_path(cr);
    polygonPath(cr, {cx, base - th - 14, cx + 12, base - th - 9, cx, base - th - 4});
    fillInk(cr, pal::yellow.base, 1.4);
  };
  tent(w * 0.2, h * 0.62, 170, 110, pal::red.base, pal::white);
  tent(w * 0.52, h * 0.64, 140, 90, pal::blue.base, pal::white);
  // string lights across
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h * 0.2);
  cairo_curve_to(cr, w * 0.3, h * 0.32, w * 0.6, h * 0.32, w, h * 0.18);
  colour(cr, hex(0x2a2040));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 1; i < 16; ++i) {
    const double t = i / 16.0;
    const double x = w * t;
    const double y = h * (0.2 + 0.48 * t * (1 - t) * 1.0) - h * 0.02 * t;
    cairo_new_path(cr);
    circlePath(cr, x, y + 3, 3);
    fillInk(cr, i % 3 == 0 ? kNeonCyan : i % 3 == 1 ? pal::yellow.base : kNeonPink, 1);
  }
}

void booth(cairo_t* cr, double w, double h) {
  // the lawn of the game, from the fence down, with the nine holes
  const double top = 150;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, top + 10);
  cairo_curve_to(cr, w * 0.3, top - 6, w * 0.7, top - 6, w, top + 10);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fillInk(cr, hex(0x5fae4a), 3);
  cairo_new_path(cr);
  for (double y = top + 40; y < h; y += 40) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, w * 0.3, y - 8, w * 0.7, y - 8, w, y);
  }
  colour(cr, hex(0x4f9a3d));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // a picket fence along the top edge
  for (double x = 4; x < w; x += 22) {
    const double y = top + 10 - 16 * std::sin(kPi * x / w) * 0.6;
    cairo_new_path(cr);
    polygonPath(cr, {x, y, x + 6, y - 26, x + 12, y, x + 12, y + 14, x, y + 14});
    fillInk(cr, pal::white, 1.6);
  }
  for (const auto& at : kNerdAt) {
    const double hx = at[0], hy = at[1] + 53.5;
    cairo_new_path(cr);
    ellipsePath(cr, hx, hy + 2, 36, 12);
    fillInk(cr, hex(0x8a5a33), 2);
    cairo_new_path(cr);
    ellipsePath(cr, hx, hy, 30, 9);
    fillInk(cr, hex(0x21160f), 1.5);
  }
  // the booth's striped awning posts at the sides
  for (double x : {10.0, w - 10}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 8, 40, 16, h - 40);
    fillInk(cr, pal::red.base, 2.5);
    cairo_new_path(cr);
    for (double y = 48; y < h; y += 24) cairo_rectangle(cr, x - 8, y, 16, 10);
    colour(cr, pal::white);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 8, 40, 16, h - 40);
    ink(cr, 2.5);
  }
}

void holeNerd(cairo_t* cr, const Frame& f, int n) {
  const double w = f.w, h = f.h;
  fig::nerdBust(cr, w / 2, h - 6, 90, fig::nerdLook(n + 3), n % 4, 1.6);
  // the lip of the hole in front of him: he pops out of the ground
  cairo_new_path(cr);
  cairo_move_to(cr, 1, h);
  cairo_curve_to(cr, 4, h - 16, w - 4, h - 16, w - 1, h);
  cairo_close_path(cr);
  fillInk(cr, hex(0x8a5a33), 2);
  cairo_new_path(cr);
  for (double x = 10; x < w - 6; x += 11) circlePath(cr, x, h - 5 - 3 * std::sin(x), 1.6);
  colour(cr, hex(0x6a4325));
  cairo_fill(cr);
}

// ---- BruntFall ----

void pixelNight(cairo_t* cr, double w, double h, std::uint64_t seed) {
  const double c = 4;
  const Rgb bands[] = {hex(0x100c28), hex(0x171238), hex(0x1f1848), hex(0x2a1f58), hex(0x3a2768)};
  for (int i = 0; i < 5; ++i) px::block(cr, 0, i * h / 5, w, h / 5 + 1, bands[i]);
  Prng rng(seed);
  for (int i = 0; i < 60; ++i) {
    const double x = std::floor(rng.range(0, w / c)) * c, y = std::floor(rng.range(0, h * 0.55 / c)) * c;
    px::block(cr, x, y, c, c, i % 5 == 0 ? kNeonCyan : pal::white);
  }
  // the moon
  for (int r = -5; r <= 5; ++r)
    for (int q = -5; q <= 5; ++q)
      if (r * r + q * q <= 25) px::block(cr, 400 + q * c, 60 + r * c, c, c, (q + r > 2) ? hex(0xd9d2a0) : hex(0xfff6c8));
  // city blocks with lit windows
  double x = 0;
  while (x < w) {
    const double bw = std::floor(rng.range(6, 14)) * c, bh = std::floor(rng.range(44, 70)) * c;
    const Rgb body = rng.unit() < 0.5 ? hex(0x2b2350) : hex(0x231c44);
    px::block(cr, x, h - bh, bw, bh, body);
    for (double wy = h - bh + 2 * c; wy < h - c; wy += 3 * c)
      for (double wx = x + c; wx < x + bw - c; wx += 2 * c)
        if (rng.unit() < 0.45) px::block(cr, wx, wy, c, c, rng.unit() < 0.8 ? hex(0xffd35c) : kNeonPink);
    x += bw;
  }
}

void pixelWall(cairo_t* cr, double w, double h) {
  const double c = 4;
  px::block(cr, 0, 0, w, h, hex(0x5c2e3c));
  for (int row = 0; row * 4 * c < h; ++row) {
    const double y = row * 4 * c;
    px::block(cr, 0, y, w, c, hex(0x3d1d28));
    for (double x = (row % 2) ? 4 * c : 0; x < w; x += 8 * c) px::block(cr, x, y, c, 4 * c, hex(0x3d1d28));
    for (double x = (row % 2) ? 5 * c : c; x < w; x += 8 * c) px::block(cr, x, y + c, 6 * c, c, hex(0x7a4050));
  }
  px::block(cr, 0, 0, w, 2 * c, hex(0x9a5a6a));
  px::block(cr, 0, 2 * c, w, c, hex(0x1a1520));
  // pixel graffiti
  TextStyle g{Font::PixelSix, 26, kNeonCyan};
  textCentred(cr, g, w * 0.3, h * 0.5, "NERDS GO HOME");
}

void pixelGround(cairo_t* cr, double w, double h) {
  const double c = 4;
  px::block(cr, 0, 0, w, h, hex(0x4a4458));
  px::block(cr, 0, 0, w, c, hex(0x8f88a3));
  px::block(cr, 0, c, w, c, hex(0x1a1520));
  for (double x = 0; x < w; x += 16 * c) {
    px::block(cr, x, 2 * c, c, h - 2 * c, hex(0x35304a));
    px::block(cr, x + 6 * c, 6 * c, 4 * c, c, hex(0xffd35c));
  }
  px::block(cr, 0, h - 2 * c, w, 2 * c, hex(0x2b2638));
}

void pixelCar(cairo_t* cr, double w, double h) {
  const double c = 4;
  const Rgb k = hex(0x1a1520), body = hex(0x3fb8f0), shade = hex(0x2276b8), glass = hex(0xbfeeff);
  const double y0 = h - 27 * c;
  px::block(cr, 2 * c, y0 + 10 * c, w - 4 * c, 11 * c, k);
  px::block(cr, 3 * c, y0 + 11 * c, w - 6 * c, 9 * c, body);
  px::block(cr, 3 * c, y0 + 17 * c, w - 6 * c, 3 * c, shade);
  px::block(cr, 12 * c, y0 + 2 * c, 26 * c, 9 * c, k);
  px::block(cr, 13 * c, y0 + 3 * c, 24 * c, 8 * c, body);
  px::block(cr, 15 * c, y0 + 4 * c, 9 * c, 6 * c, glass);
  px::block(cr, 26 * c, y0 + 4 * c, 9 * c, 6 * c, glass);
  px::block(cr, w - 4 * c, y0 + 12 * c, 2 * c, 2 * c, pal::yellow.base);
  px::block(cr, 3 * c, y0 + 12 * c, 2 * c, 2 * c, pal::red.base);
  for (double wx : {8 * c, w - 16 * c}) {
    px::block(cr, wx, y0 + 18 * c, 8 * c, 8 * c, k);
    px::block(cr, wx + 2 * c, y0 + 20 * c, 4 * c, 4 * c, hex(0x9aa6b2));
  }
}

void pixelNerd(cairo_t* cr, int variant) {
  const px::Palette p = {{'k', hex(0x1a1520)},
                         {'h', variant == 1 ? hex(0x5b3b22) : hex(0xd9a441)},
                         {'s', hex(0xf3bb8c)},
                         {'w', hex(0xdff3fb)},
                         {'e', hex(0x1a1520)},
                         {'c', variant == 1 ? hex(0x62b64c) : hex(0x8459ba)},
                         {'p', pal::red.base},
                         {'t', hex(0xc8b48a)}};
  px::draw(cr, 0, 1, 3, kNerd, p);
}

void lifeGauge(cairo_t* cr, int hearts) {
  const px::Palette full = {{'k', hex(0x1a1520)}, {'r', pal::red.base}, {'w', pal::white}};
  const px::Palette empty = {{'k', hex(0x1a1520)}, {'g', hex(0x5e5868)}, {'D', hex(0x45404f)}};
  for (int i = 0; i < 3; ++i) {
    if (i < hearts)
      px::draw(cr, 2 + i * 30, 1, 3, kHeart, full);
    else
      px::draw(cr, 2 + i * 30, 1, 3, kHeartEmpty, empty);
  }
}

void arcadeSide(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x2a1f44));
  cairo_paint(cr);
  // the bevel next to the field on the right edge
  cairo_new_path(cr);
  cairo_rectangle(cr, w - 14, 0, 14, h);
  colour(cr, hex(0x4b3872));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, w - 16, 0, 3, h);
  colour(cr, kNeonPink);
  cairo_fill(cr);
  // decals: a lightning stripe and stars
  cairo_new_path(cr);
  polygonPath(cr, {20, 0, 50, 0, 30, 150, 60, 150, 20, h, 30, 200, 4, 200});
  colour(cr, hex(0x3a2a5c));
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) starPath(cr, 60 + 30 * std::sin(i * 1.7), 40 + i * 60, 6, 2.5, 5, 0);
  colour(cr, kNeonCyan, 0.8);
  cairo_fill(cr);
  TextStyle s{Font::PixelSix, 22, pal::yellow.base};
  cairo_save(cr);
  cairo_translate(cr, 70, h / 2);
  cairo_rotate(cr, -kPi / 2);
  textCentred(cr, s, 0, 0, "BRUNT ARCADE");
  cairo_restore(cr);
}

}  // namespace

void addMinigames(AssetList& list) {
  list.image("interface/minigame.png", 579, 368, [](cairo_t* cr, const Frame& f) { menuCabinet(cr, f.w, f.h); });
  list.image("interface/playMinigame.png", 138, 32, [](cairo_t* cr, const Frame& f) {
    pixelButton(cr, f.w, f.h, hex(0x3fae4c), hex(0x2a7a35));
    pixelText(cr, f.w / 2, f.h / 2 - 1.5, 20, "PLAY", pal::white, hex(0x1a1520));
  });

  list.image("minigame/wacknerd/gameBg.png", 512, 384,
             [](cairo_t* cr, const Frame& f) { fairground(cr, f.w, f.h, f.seed); });
  list.image("minigame/wacknerd/backScreen.png", 512, 384, [](cairo_t* cr, const Frame& f) { booth(cr, f.w, f.h); });
  for (int n = 1; n <= 9; ++n) {
    list.image("minigame/wacknerd/nerd_" + std::to_string(n) + ".png", 70, 107,
               [n](cairo_t* cr, const Frame& f) { holeNerd(cr, f, n); });
  }

  list.image("minigame/bruntfall/gameover.png", 269, 29, [](cairo_t* cr, const Frame& f) {
    pixelText(cr, f.w / 2, f.h / 2, 28, "GAME OVER", kNeonPink, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/replay.png", 123, 19, [](cairo_t* cr, const Frame& f) {
    pixelText(cr, f.w / 2, f.h / 2, 18, "> REPLAY", pal::yellow.base, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/quit.png", 85, 19, [](cairo_t* cr, const Frame& f) {
    pixelText(cr, f.w / 2, f.h / 2, 18, "> QUIT", kNeonCyan, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/arcadeBorder.png", 128, 384, [](cairo_t* cr, const Frame& f) { arcadeSide(cr, f.w, f.h); });
  list.sheet("minigame/bruntfall/spriteBrunt8bit3.png", 60, 79, 6, heroFrame);
  list.image("minigame/bruntfall/screen.png", 40, 42, [](cairo_t* cr, const Frame&) {
    const px::Palette p = {{'k', hex(0x1a1520)}, {'g', hex(0xc9c4bb)}, {'G', hex(0x98928a)},
                           {'b', hex(0x3a7fc8)}, {'w', pal::white},  {'r', pal::red.base}};
    px::draw(cr, 0, 0, 2, kScreen, p);
  });
  list.image("minigame/bruntfall/car.png", 200, 111, [](cairo_t* cr, const Frame& f) { pixelCar(cr, f.w, f.h); });
  list.image("minigame/bruntfall/nerd_1.png", 60, 86, [](cairo_t* cr, const Frame&) { pixelNerd(cr, 1); });
  list.image("minigame/bruntfall/nerd_2.png", 60, 86, [](cairo_t* cr, const Frame&) { pixelNerd(cr, 2); });
  list.sheet("minigame/bruntfall/coinSheet.png", 30, 37, 4, coinFrame);
  list.image("minigame/bruntfall/heartUpgrade.png", 30, 24, [](cairo_t* cr, const Frame&) {
    const px::Palette p = {{'k', hex(0x1a1520)}, {'r', pal::red.base}, {'w', pal::white}};
    px::draw(cr, 0, 0, 3, kHeart, p);
  });
  list.image("minigame/bruntfall/ground.png", 512, 56, [](cairo_t* cr, const Frame& f) { pixelGround(cr, f.w, f.h); });
  list.image("minigame/bruntfall/background.png", 512, 384,
             [](cairo_t* cr, const Frame& f) { pixelNight(cr, f.w, f.h, f.seed); });
  list.image("minigame/bruntfall/wall.png", 512, 172, [](cairo_t* cr, const Frame& f) { pixelWall(cr, f.w, f.h); });
  list.image("minigame/bruntfall/score.png", 68, 12, [](cairo_t* cr, const Frame& f) {
    pixelText(cr, f.w / 2, f.h / 2, 13, "SCORE", pal::yellow.base, hex(0x1a1520));
  });
  // The life gauge's frames: three hearts, two, one, none.
  for (int n = 1; n <= 4; ++n) {
    list.image("minigame/bruntfall/life_0" + std::to_string(n) + ".png", 92, 26,
               [n](cairo_t* cr, const Frame&) { lifeGauge(cr, n - 1); });
  }
  list.image("minigame/bruntfall/leftx.png", 70, 50, [](cairo_t* cr, const Frame& f) {
    pixelButton(cr, f.w, f.h, hex(0x6a6f78), hex(0x45494f));
    const px::Map arrow = {"....kk....", "...kwk....", "..kwwkkkkk", ".kwwwwwwwk", "kwwwwwwwwk",
                           ".kwwwwwwwk", "..kwwkkkkk", "...kwk....", "....kk...."};
    px::draw(cr, 15, 6, 4, arrow, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
  list.image("minigame/bruntfall/bt_pause.png", 46, 46, [](cairo_t* cr, const Frame& f) {
    pixelButton(cr, f.w, f.h, hex(0xf0b429), hex(0xb7801a));
    px::block(cr, 14, 12, 6, 18, hex(0x1a1520));
    px::block(cr, 26, 12, 6, 18, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/bt_quit.png", 45, 45, [](cairo_t* cr, const Frame& f) {
    pixelButton(cr, f.w, f.h, hex(0xe2432e), hex(0xa92d1d));
    const px::Map cross = {"kk....kk", "kwk..kwk", ".kwkkwk.", "..kwwk..", "..kwwk..", ".kwkkwk.",
                           "kwk..kwk", "kk....kk"};
    px::draw(cr, 6.5, 4.5, 4, cross, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
  list.image("minigame/bruntfall/bt_resume.png", 46, 46, [](cairo_t* cr, const Frame& f) {
    pixelButton(cr, f.w, f.h, hex(0x3fae4c), hex(0x2a7a35));
    const px::Map play = {"kk.....", "kwk....", "kwwk...", "kwwwk..", "kwwwwk.", "kwwwk..", "kwwk...",
                          "kwk....", "kk....."};
    px::draw(cr, 11, 4, 4, play, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
}

}  // namespace brunt::artgen
