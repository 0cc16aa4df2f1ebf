// The shop: its wall, the panel with the grid of ten items and the info corner, the
// selection frame, the buy button with its three price rows, the Menu and Replay
// buttons, and one picture per level of every item ("interface/shop/<key>_<level>.png").
#include <cmath>
#include <functional>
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
// Size of an item picture. The icons, pips and ribbon use the literal 35 as the horizontal middle,
// so a new width here would not recentre them.
constexpr double kItemW = 70, kItemH = 60;

// Layout of the panel (panel units, from its top-left corner); the shop scene places
// the items, the texts and the buy button on these.
constexpr double kColX[] = {58, 138, 218, 298};
// These are slot centres, as are the column values. The rows are 70 apart and the columns 80, so
// slots of 74 by 64 leave gaps of 6 both ways.
constexpr double kRowY[] = {60, 130, 200};
// Two units larger than an item picture on each side, so the slot shows as a border round it.
constexpr double kSlotW = 74, kSlotH = 64;

// Builds the wall in layers: mortar over everything, bricks, a shade strip on each brick, the
// signs and then the floor. The mortar lines are simply the base colour left showing between
// bricks.
void brickWall(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x6b2f25));
  cairo_paint(cr);
  cairo_new_path(cr);
  int row = 0;
  // Odd rows start half a brick to the left, which staggers the joints and still covers the left
  // edge. Each brick is inset by 1 in its cell of 32 by 16, so the joints are 2 wide.
  for (double y = 0; y < h; y += 16, ++row)
    for (double x = (row % 2) ? -16 : 0; x < w; x += 32) roundRect(cr, x + 1, y + 1, 30, 14, 2);
  colour(cr, hex(0x9c4632));
  cairo_fill(cr);
  cairo_new_path(cr);
  // The second pass has to start from row 0 to repeat the same stagger. At height 384 the first
  // pass ends on 24, which is even, but at 400 it would end on 25 and the strips would slip half a
  // brick.
  row = 0;
  for (double y = 0; y < h; y += 16, ++row)
    for (double x = (row % 2) ? -16 : 0; x < w; x += 32) cairo_rectangle(cr, x + 2, y + 11, 28, 3);
  colour(cr, hex(0x843a29));
  cairo_fill(cr);
  // a neon sign in each margin
  auto neon = [&](double cx, double cy, const char* t, Rgb c) {
    cairo_new_path(cr);
    roundRect(cr, cx - 38, cy - 60, 76, 120, 10);
    fillInk(cr, hex(0x2a1f2e), 2.5);
    TextStyle glow{Font::Umbrage, 30, c, 3.5, mix(c, hex(0x2a1f2e), 0.5)};
    TextStyle core{Font::Umbrage, 30, pal::white, 0};
    // Exactly three letters are read, so the word must have three. They stack 34 apart round cy:
    // with cy = 150 the centres are 116, 150 and 184.
    for (int i = 0; i < 3; ++i) {
      const std::string letter(1, t[i]);
      // The thick coloured letter goes down first and the plain white one over it, so the colour
      // is left as a rim.
      textCentred(cr, glow, cx, cy - 34 + i * 34, letter);
      textCentred(cr, core, cx, cy - 34 + i * 34, letter);
    }
  };
  neon(47, 150, "BUY", hex(0xff5fa2));
  neon(w - 47, 150, "NOW", hex(0x5ff0ff));
  // the floor shows under the panel
  cairo_new_path(cr);
  // The rectangle runs 2 units past the left, right and bottom of the picture, which pushes those
  // outlines out of view and leaves just the line along the top of the floor.
  cairo_rectangle(cr, -2, h - 70, w + 4, 72);
  fillInk(cr, hex(0x4a3b3f), 2.5);
  cairo_new_path(cr);
  for (double x = 0; x < w; x += 40) {
    cairo_move_to(cr, x, h - 70);
    cairo_line_to(cr, x - 30, h);
  }
  colour(cr, hex(0x3b2f33));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Draws the fixed background that items and texts are laid on. The slots come from the layout
// constants above, while the info corner is derived from the panel size passed in.
void shopPanel(cairo_t* cr, double w, double h) {
  panel(cr, {2, 2, w - 4, h - 4}, pal::dark, 12, 3, 7);
  // column titles
  TextStyle head{Font::Umbrage, 13, pal::yellow.base};
  head.tracking = 1.2;
  // This title covers both upgrade columns, so it is centred between them: (58 + 138) / 2 = 98.
  textCentred(cr, head, (kColX[0] + kColX[1]) / 2, 17, "UPGRADES");
  textCentred(cr, head, kColX[2], 17, "ITEMS");
  textCentred(cr, head, kColX[3], 17, "ARCADE");
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r) {
      // The last two columns hold two items each. Skipping their third cell leaves ten slots and
      // makes room for the notes painted below.
      if (c >= 2 && r == 2) continue;
      cairo_new_path(cr);
      // Turns a centre into a top-left corner: the first slot starts at (58 - 37, 60 - 32) = (21,
      // 28).
      roundRect(cr, kColX[c] - kSlotW / 2, kRowY[r] - kSlotH / 2, kSlotW, kSlotH, 8);
      colour(cr, hex(0x4d4757));
      cairo_fill_preserve(cr);
      ink(cr, 1.5);
    }
  }
  // what the two short columns are for
  TextStyle note{Font::FrancoisOne, 8.5, pal::grey.base};
  paragraph(cr, note, {kColX[2] - 36, kRowY[2] - 22, 72, 50}, "One-shot: | used up in | your next run", 10,
            Align::Centre);
  paragraph(cr, note, {kColX[3] - 36, kRowY[2] - 22, 72, 50}, "Unlocks a | mini-game | for good", 10, Align::Centre);
  // the info corner: title, description, and the buy button's bay
  const double ix = 340, iw = w - ix - 10;
  cairo_new_path(cr);
  roundRect(cr, ix, 10, iw, 28, 6);
  fillInk(cr, pal::cream.base, 1.5);
  cairo_new_path(cr);
  roundRect(cr, ix, 44, iw, 84, 6);
  fillInk(cr, pal::cream.base, 1.5);
  cairo_new_path(cr);
  roundRect(cr, ix, 136, iw, h - 136 - 14, 8);
  colour(cr, hex(0x2b2731));
  cairo_fill_preserve(cr);
  ink(cr, 1.5);
  // divider
  cairo_new_path(cr);
  cairo_move_to(cr, ix - 8, 14);
  cairo_line_to(cr, ix - 8, h - 18);
  colour(cr, hex(0x59526a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Paints the button face, cart and word, then a chip and a blank cream field for each currency. No
// amounts are drawn here.
void buyButton(cairo_t* cr, double w, double h) {
  panel(cr, {1, 1, w - 2, h - 2}, pal::green, 10, 2.2, 6);
  // the cart and the word
  const double cx = 38, cy = 14;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 14, cy - 8);
  cairo_line_to(cr, cx - 9, cy - 8);
  cairo_line_to(cr, cx - 5, cy + 5);
  cairo_line_to(cr, cx + 10, cy + 5);
  cairo_line_to(cr, cx + 13, cy - 4);
  cairo_line_to(cr, cx - 7, cy - 4);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 4.5);
  // The path is kept so that the white line can follow the same points. White 2 wide over ink 4.5
  // wide leaves a dark edge of 1.25 on each side.
  cairo_stroke_preserve(cr);
  colour(cr, pal::white);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double wx : {cx - 3.0, cx + 8.0}) {
    cairo_new_path(cr);
    circlePath(cr, wx, cy + 9, 2.3);
    fillInk(cr, pal::white, 1.2);
  }
  TextStyle s{Font::Umbrage, 20, pal::white, 1.6};
  s.tracking = 1;
  text(cr, s, 58, cy + capHeight(cr, s) / 2, "BUY");
  const char* codes[] = {"US", "CAN", "EUR"};
  const Tone chips[] = {pal::green, pal::red, pal::blue};
  for (int i = 0; i < 3; ++i) {
    // Row centres are 36, 54 and 72. With bars 16 high that leaves gaps of 2, and the last bar
    // ends at 80 in a button 90 high.
    const double ry = 36 + 18.0 * i;
    cairo_new_path(cr);
    roundRect(cr, 40, ry - 8, w - 48, 16, 3);
    fillInk(cr, pal::cream.base, 1.2);
    panel(cr, {7, ry - 8, 31, 16}, chips[i], 3, 1.2, 2.5);
    TextStyle c{Font::Umbrage, 12, pal::white, 1};
    // The code is fitted to 26 units inside a chip 31 wide. The chip starts at 7, so its middle is
    // 7 + 15.5 = 22.5, the x used for the text.
    c = fitted(cr, c, codes[i], 26);
    textCentred(cr, c, 22.5, ry - 1, codes[i]);
  }
}

// Strokes one outline twice, ink 7 wide and then yellow 4 wide, which leaves 1.5 of ink on both
// sides. Nothing fills the middle, so the item underneath stays visible.
void selectionFrame(cairo_t* cr, double w, double h) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    roundRect(cr, 4, 4, w - 8, h - 8, 9);
    colour(cr, pass == 0 ? pal::ink : pal::yellow.base);
    cairo_set_line_width(cr, pass == 0 ? 7 : 4);
    cairo_stroke(cr);
  }
  for (auto [x, y] : {std::pair{5.0, 5.0}, {w - 5, 5.0}, {5.0, h - 5}, {w - 5, h - 5}}) {
    cairo_new_path(cr);
    starPath(cr, x, y, 5, 2, 4, 45);
    fillInk(cr, pal::white, 1.1);
  }
}

// ---- the item icons, drawn in a 70 x 48 area ----

void iconSpeed(cairo_t* cr) {
  const double cx = 35, cy = 28;
  toned(cr, pal::dark, 2, 0, -2, [&] { circlePath(cr, cx, cy, 19); });
  cairo_new_path(cr);
  // Cairo angles grow clockwise on screen, so this sweep of 252 degrees leaves the gap of the dial
  // at the bottom. The red arc that follows repaints its last 90 degrees.
  cairo_arc(cr, cx, cy - 1, 14, kPi * 0.8, kPi * 2.2);
  colour(cr, pal::cream.base);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 1, 14, kPi * 1.7, kPi * 2.2);
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 1);
  // The needle goes 11 right and 8 up from the centre, an angle of about 1.8 pi, which falls
  // inside the red part from 1.7 to 2.2 pi.
  cairo_line_to(cr, cx + 11, cy - 9);
  colour(cr, pal::white);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  lightning(cr, cx + 19, cy - 10, 20, pal::yellow, 1.4);
}

void iconEgo(cairo_t* cr) {
  toned(cr, pal::red, 2, 3, 3, [&] { heartPath(cr, 35, 24, 40); });
  TextStyle s{Font::Umbrage, 15, pal::white, 1.3};
  textCentred(cr, s, 35, 23, "EGO");
}

void iconDash(cairo_t* cr) {
  toned(cr, pal::blue, 2, 0, -3, [&] { roundRect(cr, 14, 14, 42, 24, 8); });
  cairo_new_path(cr);
  roundRect(cr, 56, 21, 5, 10, 1.5);
  fillInk(cr, pal::steel.base, 1.4);
  lightning(cr, 35, 26, 26, pal::yellow, 1.4);
}

void iconWallet(cairo_t* cr) {
  // The coins go down before the wallet, so its top edge at y = 18 covers whatever hangs below it.
  coin(cr, 24, 12, 8, "$");
  coin(cr, 46, 9, 7, "$");
  toned(cr, {hex(0x9a5a32), hex(0x6d3c1f)}, 2, 0, -3, [&] { roundRect(cr, 12, 18, 46, 26, 6); });
  cairo_new_path(cr);
  roundRect(cr, 42, 24, 18, 12, 4);
  fillInk(cr, hex(0x6d3c1f), 1.4);
  cairo_new_path(cr);
  circlePath(cr, 49, 30, 2.4);
  fillInk(cr, pal::gold.base, 1);
  fig::nerdBust(cr, 23, 40, 16, fig::nerdLook(0), 2, 0.7);
}

void iconGreenLight(cairo_t* cr) {
  toned(cr, pal::dark, 2, -2, 0, [&] { roundRect(cr, 25, 3, 20, 42, 6); });
  // Ordered from top to bottom, with only the last one lit. The lamp centres are 10, 23 and 36,
  // which is why the translucent glow below is placed at y = 36.
  const Rgb lamps[] = {hex(0x5a2b2b), hex(0x5a4b2b), pal::green.base};
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    circlePath(cr, 35, 10 + 13.0 * i, 5);
    fillInk(cr, lamps[i], 1.2);
  }
  cairo_new_path(cr);
  circlePath(cr, 35, 36, 9);
  colour(cr, pal::green.base, 0.35);
  cairo_fill(cr);
  cairo_new_path(cr);
  arrowPath(cr, 56, 24, 16, 5, 0);
  fillInk(cr, pal::green.base, 1.3);
}

void iconIronWill(cairo_t* cr) {
  // a steel spring: knocked down, he bounces straight back up to speed
  cairo_new_path(cr);
  // Traces a sine of four full waves while y climbs from 42 to 8. Twelve segments a wave keep it
  // smooth: at i = 3 the sine is 1 and the point is (48, 39.875), the first bulge to the right.
  for (int i = 0; i <= 48; ++i) {
    const double t = i / 48.0;
    const double x = 35 + 13 * std::sin(t * 8 * kPi);
    const double y = 42 - t * 34;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  colour(cr, pal::steel.base);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  roundRect(cr, 18, 42, 34, 5, 2);
  fillInk(cr, pal::steel.shade, 1.3);
  cairo_new_path(cr);
  arrowPath(cr, 58, 22, 20, 5, -90);
  fillInk(cr, pal::orange.base, 1.3);
}

void iconDynamite(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 35, 28);
  cairo_rotate(cr, -0.3);
  // The sticks are 9 wide and start at -13.5, -4.5 and 4.5, so they touch without overlapping. The
  // band drawn over them runs from -14 to 14 and covers the whole bundle.
  for (int i = -1; i <= 1; ++i) toned(cr, pal::red, 1.6, 2, 0, [&] { roundRect(cr, i * 9 - 4.5, -14, 9, 28, 2); });
  cairo_new_path(cr);
  cairo_rectangle(cr, -14, -3, 28, 5);
  fillInk(cr, pal::ink, 0);
  TextStyle s{Font::Umbrage, 9, pal::white};
  // Ends the tilt: the fuse and spark below are given in plain icon coordinates.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 13);
  cairo_curve_to(cr, 32, 6, 40, 8, 42, 3);
  ink(cr, 1.6);
  cairo_new_path(cr);
  starPath(cr, 43, 4, 6, 2.3, 6, 0);
  fillInk(cr, pal::yellow.base, 1);
  (void)s;
}

void iconBoost(cairo_t* cr) {
  // a rocket with a flame, pointing right
  cairo_new_path(cr);
  // The flame is painted before the hull and reaches x = 22, so the hull, which starts at 18,
  // hides the join.
  polygonPath(cr, {10, 20, 22, 24, 10, 28, 3, 24});
  fillInk(cr, pal::orange.base, 1.3);
  toned(cr, pal::silver, 1.8, 0, -3, [&] {
    cairo_move_to(cr, 18, 16);
    cairo_line_to(cr, 48, 16);
    cairo_curve_to(cr, 58, 16, 64, 24, 64, 24);
    cairo_curve_to(cr, 64, 24, 58, 32, 48, 32);
    cairo_line_to(cr, 18, 32);
    cairo_close_path(cr);
  });
  cairo_new_path(cr);
  // The two fins mirror each other about y = 24, the rocket's axis, and share one path and one
  // fill. Move a point in both or the rocket becomes lopsided.
  polygonPath(cr, {20, 16, 28, 16, 20, 6, 14, 6});
  polygonPath(cr, {20, 32, 28, 32, 20, 42, 14, 42});
  fillInk(cr, pal::red.base, 1.3);
  cairo_new_path(cr);
  circlePath(cr, 46, 24, 4);
  fillInk(cr, pal::sky.base, 1.2);
}

void iconFunFair(cairo_t* cr) {
  cairo_new_path(cr);
  ellipsePath(cr, 30, 42, 20, 5);
  fillInk(cr, hex(0x3b2a22), 1.4);
  fig::nerdBust(cr, 30, 42, 30, fig::nerdLook(4), 1, 0.9);
  // the mallet
  cairo_save(cr);
  cairo_translate(cr, 52, 18);
  cairo_rotate(cr, 0.6);
  cairo_new_path(cr);
  // The handle comes first, so the head, which reaches 2 units below the pivot, covers its top
  // end.
  roundRect(cr, -2.5, 0, 5, 24, 2);
  fillInk(cr, pal::wood.base, 1.3);
  toned(cr, pal::red, 1.6, 0, -2, [&] { roundRect(cr, -11, -9, 22, 11, 3); });
  cairo_restore(cr);
}

void iconEightBits(cairo_t* cr) {
  const px::Palette p = {{'k', pal::ink}, {'s', pal::skin.base}, {'r', pal::red.base}, {'b', pal::denim.base},
                         {'w', pal::white}};
  // Ten rows of ten letters. At 3 units a cell the head takes 30 by 30 from (20, 6), which leaves
  // the right side free for the words centred at x = 58.
  const px::Map head = {"..kkkkkk..", ".kssssssk.", "kssssskwsk", "ksssssskkk", "kssssssssk",
                        ".kskkkkssk", ".kssssssk.", "..krrrrk..", ".krrrrrrk.", "krrrrrrrrk"};
  px::draw(cr, 20, 6, 3, head, p);
  TextStyle s{Font::PixelSix, 11, pal::yellow.base, 1.2};
  textCentred(cr, s, 58, 10, "8");
  textCentred(cr, s, 58, 24, "BIT");
}

using Icon = void (*)(cairo_t*);

// The icon desaturated and dimmed, for a mini-game still locked.
void lockedIcon(cairo_t* cr, Icon icon) {
  // The icon is drawn into an offscreen group, because its finished image is needed twice: as the
  // picture to paint and as the mask for removing colour.
  cairo_push_group(cr);
  icon(cr);
  cairo_pattern_t* pat = cairo_pop_group(cr);
  cairo_set_source(cr, pat);
  cairo_paint_with_alpha(cr, 0.75);
  // This operator takes the saturation of the source and keeps the hue and luminosity already
  // there. Grey has no saturation, so the icon loses its colour, and the mask limits that to the
  // icon's own shape.
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  colour(cr, hex(0x808080));
  cairo_mask(cr, pat);
  // The operator must go back to normal, because itemPicture paints the padlock and ribbon on the
  // same context next. The popped pattern belongs to this function, hence the destroy.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(pat);
}

// Centres one box per possible level on x = 35 and lights the first ones. Six boxes take 6 * 7.5 +
// 5 * 2 = 55 units, from 7.5 to 62.5. Seven would still fit in the 70 wide picture; eight would
// need 74.
void pips(cairo_t* cr, int level, int top) {
  const double d = 7.5, gap = 2;
  const double total = top * d + (top - 1) * gap;
  double x = 35 - total / 2;
  for (int i = 0; i < top; ++i, x += d + gap) {
    cairo_new_path(cr);
    roundRect(cr, x, 50, d, 7, 2);
    fillInk(cr, i < level ? pal::yellow.base : hex(0x5e5868), 1.1);
  }
}

// Uses the same strip at the bottom as the pips, so a picture carries one or the other.
void ribbon(cairo_t* cr, const char* word, const Tone& t) {
  panel(cr, {8, 47, 54, 12}, t, 3, 1.2, 2);
  TextStyle s{Font::Umbrage, 10, pal::white, 0.9};
  s.tracking = 0.8;
  textCentred(cr, s, 35, 52, word);
}

struct ShopItem {
  const char* key;
  int top;     // highest level (1 for one-shots and unlocks)
  int kind;    // 0 upgrade, 1 one-shot, 2 unlock
  Icon icon;
};

// Picks the decoration by kind and level. Upgrades get pips, plus a MAX tag at the top level;
// one-shots get a ribbon that depends on level 0 or 1. A locked unlock returns early, so its icon
// is never drawn in full colour as well.
void itemPicture(cairo_t* cr, const ShopItem& it, int level) {
  if (it.kind == 2 && level == 0) {
    lockedIcon(cr, it.icon);
    padlock(cr, 35, 22, 26, 1.4);
    ribbon(cr, "LOCKED", pal::steel);
    return;
  }
  it.icon(cr);
  if (it.kind == 0) {
    pips(cr, level, it.top);
    if (level == it.top) {
      panel(cr, {46, 0, 24, 12}, pal::red, 3, 1, 2);
      TextStyle s{Font::Umbrage, 9.5, pal::white, 0.8};
      textCentred(cr, s, 58, 5, "MAX");
    }
  } else if (it.kind == 1) {
    if (level == 1)
      ribbon(cr, "READY", pal::green);
    else
      ribbon(cr, "1 RUN", pal::orange);
  } else {
    ribbon(cr, "PLAY", pal::green);
  }
}

}  // namespace

void addShop(AssetList& list) {
  list.image("interface/shop/wall.png", 700, 384, [](cairo_t* cr, const Frame& f) { brickWall(cr, f.w, f.h); });
  list.image("interface/shop/panel.png", 470, 250, [](cairo_t* cr, const Frame& f) { shopPanel(cr, f.w, f.h); });
  list.image("interface/shop/btBuy.png", 120, 90, [](cairo_t* cr, const Frame& f) { buyButton(cr, f.w, f.h); });
  list.image("interface/shop/selection.png", 80, 70, [](cairo_t* cr, const Frame& f) { selectionFrame(cr, f.w, f.h); });
  list.image("interface/shop/btMenu.png", 80, 34,
             [](cairo_t* cr, const Frame& f) { button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::blue, "MENU", Font::Umbrage, 24); });
  list.image("interface/shop/btReplay.png", 90, 34, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::orange, "REPLAY", Font::Umbrage, 24);
  });
  // Static because the painters below hold references to these entries, which therefore have to
  // outlive this call.
  static const ShopItem items[] = {
      {"speedLimit", 6, 0, iconSpeed},        {"lifeLimit", 4, 0, iconEgo},       {"dashLimit", 5, 0, iconDash},
      {"multiplier", 4, 0, iconWallet},       {"startSpeed", 3, 0, iconGreenLight}, {"hitSpeed", 3, 0, iconIronWill},
      {"dynamite", 1, 1, iconDynamite},       {"boost", 1, 1, iconBoost},         {"miniGame01", 1, 2, iconFunFair},
      {"miniGame02", 1, 2, iconEightBits},
  };
  for (const ShopItem& it : items) {
    // Runs from 0 up to and including the top level, so an item with top 6 gives seven pictures.
    // The table yields 39 in total: 31 for the upgrades and 8 for the rest. The level changes as
    // the loop runs, so painters copy it.
    for (int level = 0; level <= it.top; ++level) {
      list.image("interface/shop/" + std::string(it.key) + "_" + std::to_string(level) + ".png",
                 static_cast<int>(kItemW), static_cast<int>(kItemH),
                 [&it, level](cairo_t* cr, const Frame&) { itemPicture(cr, it, level); });
    }
  }
}

}  // namespace brunt::artgen
