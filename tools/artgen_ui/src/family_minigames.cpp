// The arcade's front: the mini-game menu (a cabinet) and Duru'r'Azir at the fair, with
// the booth and its nine nerds. BruntFall's 8-bit pictures are in family_bruntfall.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"
#include "pixel_art.hpp"
#include "tools/prng.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
constexpr double kPi = 3.14159265358979323846;
const Rgb kNight = hex(0x14122b);
const Rgb kNeonPink = hex(0xff4fa3);
const Rgb kNeonCyan = hex(0x49e8ff);

// Painted back to front, each part covering the last. Offsets are mostly fixed pixels measured
// from the nearest edge, so a wider or taller picture stretches the body, marquee and screen while
// the bulbs, stick and buttons keep their size.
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
  // Both rows go into one path and are filled together below. At 579 wide, x runs from 34 to 546,
  // giving 33 bulbs per row.
  for (double x = 34; x < w - 30; x += 16) {
    circlePath(cr, x, 14, 2);
    circlePath(cr, x, 52, 2);
  }
  colour(cr, pal::yellow.base);
  cairo_fill(cr);
  // the screen where the game lists its two rows
  const Box scr{40, 66, w - 80, h - 66 - 74};
  // The surround reaches 6 px below the screen. At 368 high the screen spans y 66 to 294, so the
  // surround ends at 300 and clears the control deck, which starts at 306.
  cairo_new_path(cr);
  roundRect(cr, scr.x - 8, scr.y - 6, scr.w + 16, scr.h + 12, 14);
  fillInk(cr, hex(0x1d1830), 2.5);
  cairo_new_path(cr);
  roundRect(cr, scr.x, scr.y, scr.w, scr.h, 10);
  fillInk(cr, hex(0x0c2233), 2);
  // The clip keeps the scanlines and the faint highlight inside the rounded corners. A cairo clip
  // can only shrink, so the save and restore pair is what lets the deck be drawn afterwards.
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
  // Drawn after the stick so that the ball hides the end of its line at h - 54.
  circlePath(cr, 94, h - 56, 7);
  fillInk(cr, pal::red.base, 2);
  const Tone btns[] = {pal::yellow, pal::green, pal::blue, pal::red};
  for (int i = 0; i < 4; ++i) toned(cr, btns[i], 2, 0, -2, [&] { circlePath(cr, w - 200 + i * 38, h - 34, 11); });
}

// ---- Duru'r'Azir ----

const double kNerdAt[9][2] = {{103, 120}, {73, 210}, {147, 270}, {250, 120}, {236, 195},
                              {430, 120}, {384, 188}, {428, 263}, {287, 255}};

// The seed places the stars and nothing else; the rest follows from w and h. Later shapes overlap
// earlier ones, so the order sets the depth: sky, stars, wheel, tents, lights.
void fairground(cairo_t* cr, double w, double h, std::uint64_t seed) {
  // dusk sky in bands, then tents and a big wheel
  const Rgb bands[] = {hex(0x2b2a5e), hex(0x443a78), hex(0x6b4585), hex(0xa85a86), hex(0xe07d73)};
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    // Five bands of 0.12 h reach down to 0.6 h. At 384 high a band is 46.08 px, which falls
    // between pixels, so the extra 1 px overlaps the next band and hides the seam.
    cairo_rectangle(cr, 0, i * h * 0.12, w, h * 0.12 + 1);
    colour(cr, bands[i]);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
  // Same colour as the last band, so the join at 0.6 h does not show.
  colour(cr, hex(0xe07d73));
  cairo_fill(cr);
  tools::Prng rng(seed);
  cairo_new_path(cr);
  for (int i = 0; i < 40; ++i) circlePath(cr, rng.range(0, w), rng.range(0, h * 0.35), rng.range(0.5, 1.2));
  colour(cr, pal::white, 0.8);
  cairo_fill(cr);
  // the big wheel
  const double wx = w * 0.78, wy = h * 0.34, wr = h * 0.24;
  cairo_new_path(cr);
  circlePath(cr, wx, wy, wr);
  for (int i = 0; i < 8; ++i) {
    // Moving to the hub starts a fresh subpath for each spoke, so the spokes are not joined to one
    // another.
    cairo_move_to(cr, wx, wy);
    cairo_line_to(cr, wx + wr * std::cos(i * kPi / 4), wy + wr * std::sin(i * kPi / 4));
  }
  colour(cr, hex(0x2a2040));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_new_path(cr);
    // The box is centred on the spoke's end in x but starts there in y, so the cabin hangs below
    // the rim at every angle.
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
    // Twelve wedges fan out from the peak, covering 0.6 tw either side of the centre. The tent is
    // only 0.5 tw each side, and the clip trims the rest. For negative odd i, i % 2 is -1, which
    // still counts as true, so the colours keep alternating across the middle.
    for (int i = -6; i < 6; ++i) {
      cairo_new_path(cr);
      polygonPath(cr, {cx, base - th, cx + i * tw / 10, base + 1, cx + (i + 1) * tw / 10, base + 1});
      colour(cr, i % 2 ? a : b);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // The clip used up the path, so it is built again. The outline waits for the restore because
    // the clip would cut off the outer half of its line.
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
    // The bulbs use their own parabola, not the curve above. Both run from 0.2 h on the left to
    // 0.18 h on the right, so a change to the wire's ends has to be made here too. At t = 0.5 this
    // gives 0.31 h.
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
    // The fence rises with the lawn's edge, by up to 9.6 px. At 512 wide the middle gives y =
    // 150.4 and the lawn's edge is at 148, so the pickets, from y - 26 to y + 14, cover that edge.
    const double y = top + 10 - 16 * std::sin(kPi * x / w) * 0.6;
    cairo_new_path(cr);
    polygonPath(cr, {x, y, x + 6, y - 26, x + 12, y, x + 12, y + 14, x, y + 14});
    fillInk(cr, pal::white, 1.6);
  }
  // The table holds fixed pixels for the 512 by 384 picture and does not scale with w or h. The
  // 53.5 is half the 107 px height of the nerd pictures, so an entry taken as a picture's middle
  // puts the hole at its bottom edge: {103, 120} gives a hole at (103, 173.5).
  for (const auto& at : kNerdAt) {
    const double hx = at[0], hy = at[1] + 53.5;
    cairo_new_path(cr);
    // The earth ring is larger and 2 px lower than the dark opening, so it shows about 1 px at the
    // back and 5 px in front.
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
    // The white bars cover the inner half of the first outline, so the post is inked again.
    cairo_rectangle(cr, x - 8, 40, 16, h - 40);
    ink(cr, 2.5);
  }
}

// n runs from 1 to 9 and alone decides how the pictures differ, as the frame's seed is not used.
void holeNerd(cairo_t* cr, const Frame& f, int n) {
  const double w = f.w, h = f.h;
  // Drawn a little right of the middle and not too big, so the waving arm stays inside.
  fig::nerdBust(cr, w / 2 + 4, h - 6, 84, fig::nerdLook(n + 3), n % 4, 1.6);
  // the lip of the hole in front of him: he pops out of the ground
  cairo_new_path(cr);
  // Must come after the bust, whose base it hides. The curve climbs three quarters of the way to
  // its control points, so the lip is 12 px high in the middle and falls to nothing at the sides.
  cairo_move_to(cr, 1, h);
  cairo_curve_to(cr, 4, h - 16, w - 4, h - 16, w - 1, h);
  cairo_close_path(cr);
  fillInk(cr, hex(0x8a5a33), 2);
  cairo_new_path(cr);
  // The sine of x in steps of 11 radians jumps about enough to scatter the specks without random
  // numbers, between h - 8 and h - 2.
  for (double x = 10; x < w - 6; x += 11) circlePath(cr, x, h - 5 - 3 * std::sin(x), 1.6);
  colour(cr, hex(0x6a4325));
  cairo_fill(cr);
}

}  // namespace

void addMinigames(AssetList& list) {
  list.image("interface/minigame.png", 579, 368, [](cairo_t* cr, const Frame& f) { menuCabinet(cr, f.w, f.h); });
  list.image("interface/playMinigame.png", 138, 32, [](cairo_t* cr, const Frame& f) {
    px::button(cr, f.w, f.h, hex(0x3fae4c), hex(0x2a7a35));
    px::label(cr, f.w / 2, f.h / 2 - 1.5, 20, "PLAY", pal::white, hex(0x1a1520));
  });

  list.image("minigame/wacknerd/gameBg.png", 512, 384,
             [](cairo_t* cr, const Frame& f) { fairground(cr, f.w, f.h, f.seed); });
  list.image("minigame/wacknerd/backScreen.png", 512, 384, [](cairo_t* cr, const Frame& f) { booth(cr, f.w, f.h); });
  // Each lambda copies n, so every picture keeps its own number whenever it is drawn. File names
  // count from 1, while kNerdAt is indexed from 0.
  for (int n = 1; n <= 9; ++n) {
    list.image("minigame/wacknerd/nerd_" + std::to_string(n) + ".png", 70, 107,
               [n](cairo_t* cr, const Frame& f) { holeNerd(cr, f, n); });
  }

  addBruntFall(list);
}

}  // namespace brunt::artgen
