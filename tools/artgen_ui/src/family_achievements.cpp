// The achievements screen: a trophy room wall, two shelves, the description plaque and
// the nine trophies (eight won ones and the locked one).
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"
#include "pixel_art.hpp"
#include "scenes.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
constexpr double kPi = 3.14159265358979323846;
// The trophy painters take no size and draw to fixed coordinates on this 80 x 100 frame, with x =
// 40 as the middle, so changing the size here would not move them.
constexpr double kW = 80, kH = 100;

void trophyRoom(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x6b3f5c));
  cairo_paint(cr);
  // a damask of diamonds
  cairo_new_path(cr);
  // Both loops run 20 past the picture so the right and bottom edges are not left bare. Odd rows
  // move by 18, half the 36 pitch: at y = 36 the row number is 1 and the diamonds sit at 18, 54,
  // 90.
  for (double y = 0; y < h + 20; y += 36)
    for (double x = 0; x < w + 20; x += 36) {
      const double ox = (static_cast<int>(y / 36) % 2) ? 18 : 0;
      polygonPath(cr, {x + ox, y - 9, x + ox + 7, y, x + ox, y + 9, x + ox - 7, y});
    }
  colour(cr, hex(0x7b4d6b));
  cairo_fill(cr);
  // curtains in the margins
  for (int side : {0, 1}) {
    // The curtains overhang the picture by 4 so their outer outline falls outside: with w = 700
    // they cover -4 to 86 and 614 to 704. The fold loop gives five folds, 18 apart.
    const double x0 = side == 0 ? -4 : w - 86;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, -4, 90, h + 8);
    fillInk(cr, pal::red.shade, 2.5);
    cairo_new_path(cr);
    for (double x = x0 + 10; x < x0 + 90; x += 18) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, h);
    }
    colour(cr, pal::red.base);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundRect(cr, x0 + 30, h * 0.55, 30, 12, 5);
    fillInk(cr, pal::gold.base, 1.5);
  }
  // a banner at the top
  const Box ban{w / 2 - 110, 6, 220, 30};
  panel(cr, ban, pal::gold, 6, 2.2, 4);
  TextStyle s{Font::Umbrage, 24, pal::white, 1.6};
  s.tracking = 2;
  textCentred(cr, s, ban.cx(), ban.cy() - 2, "HALL OF FAME");
}

void shelf(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  polygonPath(cr, {6, 0, w - 6, 0, w, 8, 0, 8});
  fillInk(cr, hex(0xd3985a), 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, 1, 8, w - 2, h - 10);
  fillInk(cr, pal::wood.base, 2);
  cairo_new_path(cr);
  // The darker lower 40% stays inside the front board's outline: with h = 24 it runs from y = 16.2
  // to 21, while the board ends at 22.
  cairo_rectangle(cr, 3, 9 + (h - 12) * 0.6, w - 6, (h - 12) * 0.4);
  colour(cr, pal::wood.shade);
  cairo_fill(cr);
  for (double bx : {30.0, w - 30}) {
    cairo_new_path(cr);
    polygonPath(cr, {bx - 6, h - 2, bx + 6, h - 2, bx, h + 10});
    (void)bx;
  }
}

void plaque(cairo_t* cr, double w, double h) {
  panel(cr, {2, 2, w - 4, h - 4}, pal::gold, 10, 2.5, 5);
  cairo_new_path(cr);
  roundRect(cr, 10, 9, w - 20, h - 22, 6);
  fillInk(cr, pal::cream.base, 1.5);
  for (auto [x, y] : {std::pair{6.5, 6.5}, {w - 6.5, 6.5}, {6.5, h - 10.0}, {w - 6.5, h - 10.0}}) {
    cairo_new_path(cr);
    circlePath(cr, x, y, 2.2);
    fillInk(cr, pal::steel.base, 0.8);
  }
}

// Plinth with a brass plate; the trophy stands on y = 76.
void plinth(cairo_t* cr, const char* name) {
  // The callers draw this after the trophy, so it covers a foot that reaches one unit past y = 76.
  toned(cr, pal::wood, 1.8, 0, -3, [&] { roundRect(cr, 8, 76, 64, 22, 3); });
  cairo_new_path(cr);
  roundRect(cr, 14, 81, 52, 11, 2);
  fillInk(cr, pal::gold.base, 1.1);
  TextStyle s{Font::Umbrage, 8, pal::wood.shade};
  s.tracking = 0.4;
  s = fitted(cr, s, name, 48);
  textCentred(cr, s, 40, 86.5, name);
}

// `top` sets the rim while bowl and stem keep their height, so the foot takes up the rest: it
// starts at top + 47 and ends at 77, one unit inside the plinth. A top of 10 gives a foot 20 high
// and 24 gives 6; at 30 nothing would be left.
void cup(cairo_t* cr, const Tone& metal, double top, double w) {
  const double cx = 40, cupH = 40;
  // The handles go first so the bowl hides their inner halves. A ring is stroked twice, 7 wide in
  // ink and then 3.5 in metal, which leaves 1.75 of outline on both sides.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * w * 0.5, top + 14, 8, 0, 2 * kPi);
    colour(cr, pal::ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_arc(cr, cx + side * w * 0.5, top + 14, 8, 0, 2 * kPi);
    colour(cr, metal.shade);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  toned(cr, metal, 2, -6, 0, [&] {
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_curve_to(cr, cx + w / 2, top + cupH * 0.8, cx + w * 0.2, top + cupH, cx, top + cupH);
    cairo_curve_to(cr, cx - w * 0.2, top + cupH, cx - w / 2, top + cupH * 0.8, cx - w / 2, top);
    cairo_close_path(cr);
  });
  toned(cr, metal, 1.8, -2, 0, [&] { cairo_rectangle(cr, cx - 5, top + cupH, 10, 8); });
  toned(cr, metal, 1.8, 0, -2, [&] { roundRect(cr, cx - 16, top + cupH + 7, 32, 76 - top - cupH - 7 + 1, 2); });
  cairo_new_path(cr);
  ellipsePath(cr, cx - w * 0.22, top + 12, 3, 8);
  colour(cr, pal::white, 0.6);
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  starPath(cr, x, y, r, r * 0.3, 4, 0);
  fillInk(cr, pal::white, 0.9);
}

void trophyNerds(cairo_t* cr) {
  cup(cr, pal::gold, 10, 46);
  // the emblem: a pair of big glasses
  for (double x : {31.0, 49.0}) {
    cairo_new_path(cr);
    circlePath(cr, x, 24, 7);
    fillInk(cr, hex(0xdff3fb), 2.2);
  }
  // The lenses end at x = 38 and begin again at x = 42, so the bridge just joins them.
  cairo_new_path(cr);
  cairo_move_to(cr, 38, 24);
  cairo_line_to(cr, 42, 24);
  ink(cr, 2.2);
  plinth(cr, "ANGRY NERDS");
  sparkle(cr, 66, 12, 6);
}

void trophyCar(cairo_t* cr) {
  toned(cr, pal::gold, 1.8, 0, -2, [&] { roundRect(cr, 24, 64, 32, 13, 2); });
  cairo_save(cr);
  // Tilts the car alone: Cairo's positive angles turn clockwise on screen, so -0.12 lifts the
  // right-hand end, and the restore keeps the burst and plinth level.
  cairo_translate(cr, 40, 62);
  cairo_rotate(cr, -0.12);
  fig::car(cr, 0, 0, 62, pal::gold, 1.8, true);
  cairo_restore(cr);
  fig::burst(cr, 58, 26, 13, pal::orange, 1.5, 9);
  plinth(cr, "ROAD RAGE");
}

void trophyFall(cairo_t* cr) {
  cup(cr, pal::silver, 14, 44);
  // the emblem: a hole with two boots sticking out
  cairo_new_path(cr);
  ellipsePath(cr, 40, 34, 14, 5);
  fillInk(cr, pal::ink, 1);
  for (double x : {35.0, 45.0}) {
    cairo_new_path(cr);
    roundRect(cr, x - 3, 18, 6, 16, 2);
    fillInk(cr, pal::denim.base, 1.4);
    cairo_new_path(cr);
    roundRect(cr, x - 4, 14, 9, 6, 2);
    fillInk(cr, hex(0x5a3a25), 1.4);
  }
  plinth(cr, "BRUNTHOLE");
}

void trophyGlobe(cairo_t* cr) {
  cairo_new_path(cr);
  // Angles run clockwise from the right because y points down, so 0.6 pi to 2.4 pi leaves a gap of
  // 36 degrees at the bottom, where the top of the stand goes in later.
  cairo_arc(cr, 40, 36, 27, kPi * 0.6, kPi * 2.4);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_arc(cr, 40, 36, 27, kPi * 0.6, kPi * 2.4);
  colour(cr, pal::gold.base);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  toned(cr, pal::blue, 2, -4, -4, [&] { circlePath(cr, 40, 36, 22); });
  cairo_save(cr);
  cairo_new_path(cr);
  // The land is clipped to radius 21, inside the globe's 22, so it cannot paint over the outer
  // edge.
  circlePath(cr, 40, 36, 21);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipsePath(cr, 30, 30, 10, 13);
  ellipsePath(cr, 54, 40, 8, 12);
  fillInk(cr, pal::green.base, 1.4);
  cairo_restore(cr);
  toned(cr, pal::gold, 1.8, 0, -2, [&] { polygonPath(cr, {34, 60, 46, 60, 52, 77, 28, 77}); });
  plinth(cr, "GLOBE TROTTER");
}

void trophyWack(cairo_t* cr) {
  cup(cr, pal::gold, 24, 40);
  cairo_save(cr);
  // Puts the origin where head and handle meet, so the mallet turns about that point; the head is
  // drawn second and covers the top of the handle.
  cairo_translate(cr, 40, 22);
  cairo_rotate(cr, -0.5);
  cairo_new_path(cr);
  roundRect(cr, -3, -2, 6, 30, 2);
  fillInk(cr, pal::wood.base, 1.6);
  toned(cr, pal::red, 2, 0, -3, [&] { roundRect(cr, -15, -14, 30, 14, 4); });
  cairo_restore(cr);
  fig::burst(cr, 62, 16, 9, pal::yellow, 1.3, 8);
  plinth(cr, "HAMMERFIST");
}

void trophyBruntFall(cairo_t* cr) {
  // a golden 8-bit hero on a block
  const px::Palette p = {{'k', pal::ink}, {'g', pal::gold.base}, {'d', pal::gold.shade}, {'w', pal::white}};
  const px::Map hero = {"...kkkkk...", "..kgggggk..", "..kggwgwk..", "..kgggggk..", "...kgggk...",
                        ".kkgggggkk.", "kggggggdggk", "kgkgggdgkgk", "kgkgggdgkgk", "kk.kgggk.kk",
                        "...kgkgk...", "...kgkgk...", "..kkk.kkk.."};
  // The map is 11 cells wide, so half of it at 4 units a cell is taken from 40 to centre it. Its
  // 13 rows end at y = 60, just above the block at 61.
  px::draw(cr, 40 - 5.5 * 4, 8, 4, hero, p);
  toned(cr, pal::gold, 1.8, 0, -2, [&] { cairo_rectangle(cr, 20, 61, 40, 15); });
  TextStyle s{Font::PixelSix, 10, pal::gold.shade};
  textCentred(cr, s, 40, 68.5, "25000");
  plinth(cr, "BRUNT'S RISING");
}

void trophyCoins(cairo_t* cr) {
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    // stacks of coins
    for (int k = 0; k < 5 - (i % 2) * 2; ++k) {
      // Even stacks get 5 coins and odd ones 3. They are laid from the bottom up, 6 apart, so a
      // higher coin overlaps the one below it.
      const double x = 20 + i * 13.5, y = 71 - k * 6;
      cairo_new_path(cr);
      ellipsePath(cr, x, y, 8, 3.5);
      fillInk(cr, k % 2 ? pal::gold.shade : pal::gold.base, 1.2);
    }
  }
  coin(cr, 40, 24, 16, "$");
  sparkle(cr, 60, 12, 6);
  sparkle(cr, 18, 30, 4);
  plinth(cr, "LOADS OF MONEY");
}

void trophyBrunt(cairo_t* cr) {
  // a golden bust of The Brunt himself
  cairo_push_group(cr);
  fig::bruntHead(cr, 40, 30, 44, fig::Face::Grin, 2);
  // The head is drawn into a group so that its alpha can serve as a mask. The HSL colour operator
  // takes hue and saturation from the gold and keeps the brightness already painted, so the face's
  // shading survives, and the mask keeps the tint off the area around it. The operator must go
  // back to OVER before the pedestal is drawn, and the popped pattern belongs to this function,
  // which destroys it after its last use.
  cairo_pattern_t* head = cairo_pop_group(cr);
  cairo_set_source(cr, head);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
  colour(cr, pal::gold.base);
  cairo_mask(cr, head);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(head);
  toned(cr, pal::gold, 1.8, 0, -3, [&] { polygonPath(cr, {22, 56, 58, 56, 64, 77, 16, 77}); });
  TextStyle s{Font::Umbrage, 10, pal::gold.shade};
  textCentred(cr, s, 40, 67, "REVENGE");
  sparkle(cr, 66, 10, 7);
  sparkle(cr, 13, 22, 5);
  plinth(cr, "VENDETTA");
}

void trophyUnknown(cairo_t* cr) {
  const Tone shadow{hex(0x6d6875), hex(0x55505c)};
  cup(cr, shadow, 10, 46);
  TextStyle s{Font::Umbrage, 30, pal::white, 1.8};
  textCentred(cr, s, 40, 28, "?");
  // Repeats the plinth's wooden block without its brass plate, since a padlock takes the place of
  // the name.
  toned(cr, pal::wood, 1.8, 0, -3, [&] { roundRect(cr, 8, 76, 64, 22, 3); });
  padlock(cr, 40, 84, 18, 1.2);
}

}  // namespace

void addAchievements(AssetList& list) {
  list.image("interface/achievement/wall.png", 700, 384, [](cairo_t* cr, const Frame& f) { trophyRoom(cr, f.w, f.h); });
  list.image("interface/achievement/shelf.png", 440, 24, [](cairo_t* cr, const Frame& f) { shelf(cr, f.w, f.h); });
  list.image("interface/achievement/plaque.png", 430, 86, [](cairo_t* cr, const Frame& f) { plaque(cr, f.w, f.h); });
  struct T {
    const char* file;
    void (*paint)(cairo_t*);
  };
  const T trophies[] = {
      {"interface/achievement/trophyNerds.png", trophyNerds},
      {"interface/achievement/trophyCar.png", trophyCar},
      {"interface/achievement/trophyFall.png", trophyFall},
      {"interface/achievement/trophyTrajet.png", trophyGlobe},
      {"interface/achievement/trophyWack.png", trophyWack},
      {"interface/achievement/trophyBruntFall.png", trophyBruntFall},
      {"interface/achievement/trophyCoins.png", trophyCoins},
      {"interface/achievement/trophyBrunt.png", trophyBrunt},
      {"interface/achievement/trophyUnknow.png", trophyUnknown},
  };
  for (const T& t : trophies) {
    // Captures `t` by value because the painter may run after this function and its local table
    // are gone; the copy holds a string literal and a function pointer, which stay valid.
    list.image(t.file, static_cast<int>(kW), static_cast<int>(kH), [t](cairo_t* cr, const Frame&) { t.paint(cr); });
  }
}

}  // namespace brunt::artgen
