// The main menu (a den with a table), the world map (a cork board with the map of the
// three cities and their postcards), the options screen and the loading picture.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"
#include "tools/prng.hpp"
#include "scenes.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
using scene::Place;
// Shared by the trophy's handles, which are full circles, and by the clock, which steps round its
// face in twelfths of a turn.
constexpr double kPi = 3.14159265358979323846;

// (cx, cy) is the centre of the pin's round head, not the spot where it sticks in. Every measure
// is a share of r, so one drawing serves the 3-unit pins on the posters and the 6-unit one on the
// folded map. The shadow goes first so that the head covers most of it: at r = 3 it lies 1.5 right
// and 2.7 down, and just its lower right edge peeps out.
void pin(cairo_t* cr, double cx, double cy, double r, const Tone& t) {
  cairo_new_path(cr);
  ellipsePath(cr, cx + r * 0.5, cy + r * 0.9, r * 0.9, r * 0.35);
  colour(cr, pal::ink, 0.25);
  cairo_fill(cr);
  toned(cr, t, r * 0.3, r * 0.25, r * 0.25, [&] { circlePath(cr, cx, cy, r); });
  cairo_new_path(cr);
  circlePath(cr, cx - r * 0.3, cy - r * 0.3, r * 0.28);
  colour(cr, pal::white, 0.6);
  cairo_fill(cr);
}

// The den behind the main menu: striped wallpaper over a wooden dado, a few posters in
// the margins that only wide screens show.
void menuWall(cairo_t* cr, double w, double h) {
  const Rgb a = hex(0x5f8f8a), b = hex(0x557f7b);
  colour(cr, a);
  cairo_paint(cr);
  cairo_new_path(cr);
  // The stripes are 14 wide and repeat every 28, so the first colour stays bare from 14 to 28,
  // from 42 to 56 and so on. The diamonds below start at x = 21, the middle of that first bare
  // stripe, and use the same step of 28; change one step and the other has to follow.
  for (double x = 0; x < w; x += 28) cairo_rectangle(cr, x, 0, 14, h);
  colour(cr, b);
  cairo_fill(cr);
  // a row of little diamonds along each stripe
  cairo_new_path(cr);
  for (double x = 21; x < w; x += 28)
    for (double y = 12; y < h; y += 24) polygonPath(cr, {x, y - 3, x + 2.5, y, x, y + 3, x - 2.5, y});
  colour(cr, hex(0x7aaba5), 0.7);
  cairo_fill(cr);
  // dado rail and panelling
  const double dado = h * 0.58;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, dado, w, h - dado);
  colour(cr, pal::wood.shade);
  cairo_fill(cr);
  cairo_new_path(cr);
  // Each panel starts 16 under the rail's top and is h - dado - 10 tall, so it ends 6 below the
  // picture. Its lower rounded corners are cut away and the panelling seems to run on down.
  for (double x = 10; x < w; x += 70) roundRect(cr, x, dado + 16, 56, h - dado - 10, 3);
  colour(cr, hex(0x6e4622));
  cairo_fill(cr);
  cairo_new_path(cr);
  // The rail overshoots the picture by 2 on both sides, which keeps the outline of its short ends
  // out of sight. The same overshoot is used for the table, the cork board's frame and the loading
  // screen's road.
  cairo_rectangle(cr, -2, dado, w + 4, 10);
  fillInk(cr, pal::wood.base, 2);
  // Two posters just inside the content area (which starts 94 in), between the menu's
  // pictures and the screen's edge at 4:3: a wider screen only shows more wallpaper, so
  // nothing on the wall is ever cut by the edge of the screen.
  auto poster = [&](double x, double y, double pw, double ph, double tilt, const Tone& t, const char* l1,
                    const char* l2) {
    // From here the origin is the poster's own centre and the axes are tilted, so the sheet, its
    // picture window and both lines of words turn together. The restore at the end hands the
    // wall's axes back to the caller.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_rectangle(cr, -pw / 2, -ph / 2, pw, ph);
    fillInk(cr, t.base, 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, -pw / 2 + 5, -ph / 2 + 5, pw - 10, ph * 0.55);
    fillInk(cr, pal::cream.base, 1.5);
    TextStyle s{Font::Umbrage, 15, pal::white, 1.3};
    s = fitted(cr, s, l1, pw - 10);
    textCentred(cr, s, 0, ph * 0.2, l1);
    TextStyle s2{Font::Umbrage, 10, pal::ink};
    s2 = fitted(cr, s2, l2, pw - 14);
    textCentred(cr, s2, 0, ph * 0.36, l2);
    cairo_restore(cr);
    // The picture window in wall units, for the caller to put a figure in. It leaves the tilt out:
    // for the first poster (42 x 66 at y 112) it runs from y 84 to 120.3, and a tilt of 0.05 moves
    // its centre by only about half a unit. A much steeper tilt would leave the upright figure
    // visibly beside its window.
    return Box{x - pw / 2 + 5, y - ph / 2 + 5, pw - 10, ph * 0.55};
  };
  // For the 700-wide wall this is (700 - 512) / 2 = 94, which puts the posters' centres at x 119
  // and 576. Measuring from the content area keeps them in place against it if the wall's width
  // changes.
  const double content = (w - 512) / 2;
  const double leftX = content + 25, rightX = content + 512 - 30;
  const Box p1 = poster(leftX, 112, 42, 66, -0.05, pal::red, "WANTED", "NERDS, ANY SIZE");
  fig::nerdBust(cr, p1.cx() + 2, p1.bottom() - 1.5, p1.h * 0.9, fig::nerdLook(2), 0, 1.0);
  const Box p2 = poster(rightX, 104, 46, 70, 0.06, pal::blue, "THE BRUNT", "WORLD TOUR");
  fig::bruntHead(cr, p2.cx(), p2.cy() + 1.5, p2.h * 0.8, fig::Face::Angry, 1.2);
  // Each pin sits 3 below its poster's top edge: 112 - 66 / 2 + 3 = 82, and 104 - 70 / 2 + 3 = 72.
  // These heights are written out, so moving or resizing a poster means working them out again.
  pin(cr, leftX, 82, 3, pal::yellow);
  pin(cr, rightX, 72, 3, pal::yellow);
}

// Paints from the back of the table to the front: the top from y 8 to 26, the front edge from 26
// to 38, then the apron down past the picture's bottom. Nothing is painted above the back edge's
// line at y 8, so whatever lies behind the table shows there.
void table(cairo_t* cr, double w, double h) {
  const double top = 26;
  // the table top seen a little from above
  cairo_new_path(cr);
  polygonPath(cr, {-4, top, w + 4, top, w + 4, 8, -4, 8});
  colour(cr, pal::wood.base);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (double y = 12; y < top; y += 6) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  colour(cr, pal::wood.shade, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -4, 8);
  cairo_line_to(cr, w + 4, 8);
  // Just the far edge is inked here; the near edge of the top gets its line from the outlined
  // front edge painted next.
  ink(cr, 2.5);
  // the front edge and the apron
  cairo_new_path(cr);
  cairo_rectangle(cr, -4, top, w + 8, 12);
  fillInk(cr, hex(0xc98d50), 2.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, -4, top + 12, w + 8, h - top - 12 + 4);
  colour(cr, pal::wood.shade);
  cairo_fill(cr);
  cairo_new_path(cr);
  // For a height of 110 the panels run from y 48 to 98. They repeat every 160 from x 30, so the
  // fifth starts at 670 and is cut by the side of a 700-wide picture. The knobs use the same start
  // and step, plus 60 to reach the middle of a 120-wide panel.
  for (double x = 30; x < w; x += 160) roundRect(cr, x, top + 22, 120, h - top - 34, 4);
  colour(cr, hex(0x6e4622));
  // A plain cairo_fill would clear the path; the preserving one keeps it, so the outline can be
  // stroked on the same shape.
  cairo_fill_preserve(cr);
  ink(cr, 1.5);
  cairo_new_path(cr);
  for (double x = 30; x < w; x += 160) circlePath(cr, x + 60, top + 22 + (h - top - 34) / 2, 4);
  fillInk(cr, pal::gold.base, 1.2);
}

void foldedMap(cairo_t* cr, double w, double h) {
  // three folded panels, each tilted a little
  const double pw = (w - 12) / 3;
  for (int i = 0; i < 3; ++i) {
    const double x = 6 + i * pw;
    // The sign flips from panel to panel so that neighbours meet along each fold. The first
    // panel's top falls from y 15 to 9 across its width, the second starts at 9 and ends at 15,
    // and the third starts at 15 again; the bottom edges follow the same zigzag.
    const double skew = (i % 2 == 0) ? 3 : -3;
    cairo_new_path(cr);
    polygonPath(cr, {x, 12 + skew, x + pw, 12 - skew, x + pw, h - 6 - skew, x, h - 6 + skew});
    fillInk(cr, i == 1 ? hex(0xefe2bd) : hex(0xf7ecce), 2);
  }
  // land, sea and the route
  cairo_save(cr);
  cairo_new_path(cr);
  // Holds the sea and the route inside the paper, since the sea's ellipse is tall enough to touch
  // the folded bottom edge. The clip lasts until the restore, so the stops and the stamp are
  // painted without it.
  cairo_rectangle(cr, 8, 16, w - 16, h - 26);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipsePath(cr, w * 0.55, h * 0.6, w * 0.1, h * 0.4);
  colour(cr, hex(0x9fd3ec));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, h * 0.72);
  cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.45, h * 0.35, w * 0.5, h * 0.4);
  cairo_curve_to(cr, w * 0.65, h * 0.5, w * 0.75, h * 0.3, w - 20, h * 0.45);
  const double dash[] = {5, 3};
  cairo_set_dash(cr, dash, 2, 0);
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  // The stops are the start, the join and the end of the dashed route above, with the same
  // expressions repeated. Move a point of the curve and its stop has to move too.
  for (auto [x, y] : {std::pair{22.0, h * 0.72}, {w * 0.5, h * 0.4}, {w - 20, h * 0.45}}) {
    cairo_new_path(cr);
    circlePath(cr, x, y, 4);
    fillInk(cr, pal::yellow.base, 1.4);
  }
  // a red stamp: this is where the game is played
  cairo_save(cr);
  // Works from the stamp's own centre, as the posters do. The negative angle turns it
  // anticlockwise on the screen, because cairo's y axis points down, so the words climb to the
  // right.
  cairo_translate(cr, w * 0.72, h * 0.75);
  cairo_rotate(cr, -0.18);
  cairo_new_path(cr);
  roundRect(cr, -28, -12, 56, 24, 5);
  colour(cr, pal::red.base);
  cairo_fill_preserve(cr);
  ink(cr, 2);
  TextStyle s{Font::Umbrage, 20, pal::white, 1.2};
  s.tracking = 1;
  textCentred(cr, s, 0, 0, "PLAY!");
  cairo_restore(cr);
  pin(cr, w / 2, 12, 6, pal::red);
}

// All parts are shares of w and h, stacked from the rim down: the bowl takes 0.46 of h, the stem
// reaches to 0.62, the first step covers 0.60 to 0.70 and the wooden step 0.70 to 0.98. The stem
// runs 0.02 into the first step, which is painted over it, so no gap opens between them. The last
// 0.02 leaves some room for the outline.
void trophyCup(cairo_t* cr, double cx, double top, double w, double h, const Tone& metal, double lw) {
  // cup, handles, stem and a two-step base, `h` tall from `top`
  const double cupH = h * 0.46, cupW = w * 0.7;
  const double y0 = top;
  // A handle is a ring stroked twice: in ink first, wider by 2 * lw, then in metal, which leaves
  // an ink line of lw on both sides. With w = 66 and lw = 2 that is 9.94 under 5.94. Both rings
  // come before the bowl because their centres lie just inside its edge, and the bowl has to hide
  // their inner halves.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * cupW * 0.48, y0 + cupH * 0.32, cupW * 0.2, 0, 2 * kPi);
    colour(cr, pal::ink);
    cairo_set_line_width(cr, w * 0.09 + 2 * lw);
    cairo_stroke(cr);
    // cairo_stroke has cleared the path, so the same arc is laid down again for the metal.
    cairo_arc(cr, cx + side * cupW * 0.48, y0 + cupH * 0.32, cupW * 0.2, 0, 2 * kPi);
    colour(cr, metal.shade);
    cairo_set_line_width(cr, w * 0.09);
    cairo_stroke(cr);
  }
  toned(cr, metal, lw, -cupW * 0.12, 0, [&] {
    cairo_move_to(cr, cx - cupW / 2, y0);
    cairo_line_to(cr, cx + cupW / 2, y0);
    // The right side of the bowl, from the rim to the bottom point on the centre line; the next
    // curve is its mirror image back up to the rim.
    cairo_curve_to(cr, cx + cupW / 2, y0 + cupH * 0.8, cx + cupW * 0.2, y0 + cupH, cx, y0 + cupH);
    cairo_curve_to(cr, cx - cupW * 0.2, y0 + cupH, cx - cupW / 2, y0 + cupH * 0.8, cx - cupW / 2, y0);
    cairo_close_path(cr);
  });
  cairo_new_path(cr);
  ellipsePath(cr, cx - cupW * 0.2, y0 + cupH * 0.35, cupW * 0.06, cupH * 0.22);
  colour(cr, pal::white, 0.6);
  cairo_fill(cr);
  toned(cr, metal, lw, -w * 0.03, 0, [&] { cairo_rectangle(cr, cx - w * 0.07, y0 + cupH, w * 0.14, h * 0.16); });
  toned(cr, metal, lw, 0, -h * 0.03, [&] { roundRect(cr, cx - w * 0.3, y0 + cupH + h * 0.14, w * 0.6, h * 0.1, 2); });
  toned(cr, pal::wood, lw, 0, -h * 0.05,
        [&] { roundRect(cr, cx - w * 0.42, y0 + cupH + h * 0.24, w * 0.84, h * 0.28, 3); });
}

void wallClock(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 3;
  toned(cr, pal::purple, 2.5, 0, -3, [&] { circlePath(cr, cx, cy, r); });
  cairo_new_path(cr);
  circlePath(cr, cx, cy - 1.5, r - 7);
  fillInk(cr, pal::cream.base, 2);
  cairo_new_path(cr);
  // Angle 0 points to three o'clock and, with y pointing down, the angles grow clockwise. Every
  // third dot is larger, which marks 3, 6, 9 and 12.
  for (int i = 0; i < 12; ++i) {
    const double t = i * kPi / 6;
    circlePath(cr, cx + (r - 12) * std::cos(t), cy - 1.5 + (r - 12) * std::sin(t), i % 3 == 0 ? 2.2 : 1.2);
  }
  colour(cr, pal::ink);
  cairo_fill(cr);
  // an arcade joystick for a centre: this clock leads to the arcade
  TextStyle s{Font::PixelSix, 9, pal::purple.shade};
  textCentred(cr, s, cx, cy + 14, "ARCADE");
  cairo_new_path(cr);
  // Both hands start at the face's centre, 1.5 above the middle of the picture, where the red hub
  // then covers the joint. Their tips are about 17 and 21 units out and stay inside the ring of
  // dots, which for an 80-unit clock has a radius of 25.
  cairo_move_to(cr, cx, cy - 1.5);
  cairo_line_to(cr, cx + 12, cy - 14);
  cairo_move_to(cr, cx, cy - 1.5);
  cairo_line_to(cr, cx - 2, cy - 22);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  circlePath(cr, cx, cy - 1.5, 4);
  fillInk(cr, pal::red.base, 1.5);
}

void computer(cairo_t* cr, double w, double h) {
  const Tone beige{hex(0xe6dcc0), hex(0xbfb08c)};
  // keyboard
  toned(cr, beige, 2, 0, -3, [&] { polygonPath(cr, {14, h - 18, w - 14, h - 18, w - 4, h - 3, 4, h - 3}); });
  cairo_new_path(cr);
  // Two rows of keys, the second set 4 to the right and 5.5 lower, as on a real keyboard. In a
  // 130-wide picture a key may start only before x 110, so the last one ends at 114, within the
  // keyboard's narrower back edge at 116.
  for (int r = 0; r < 2; ++r)
    for (double x = 18 + r * 4; x < w - 20; x += 9) cairo_rectangle(cr, x, h - 15 + r * 5.5, 6, 3.5);
  colour(cr, beige.shade);
  cairo_fill(cr);
  // the monitor
  toned(cr, beige, 2.5, -4, -4, [&] { roundRect(cr, 14, 3, w - 28, h - 26, 8); });
  cairo_new_path(cr);
  roundRect(cr, 24, 11, w - 48, h - 46, 6);
  fillInk(cr, hex(0x1d3b2a), 2);
  TextStyle s{Font::PixelSix, 20, hex(0x7dff9a)};
  textCentred(cr, s, w / 2, 28, "SHOP");
  TextStyle s2{Font::PixelSix, 11, hex(0x7dff9a)};
  textCentred(cr, s2, w / 2, 46, "$ CAN \u20ac");
  cairo_new_path(cr);
  // The power light sits in the casing under the screen: at a height of 105 the screen ends at y
  // 70, the monitor at 82, and the light is centred on 76.
  circlePath(cr, w - 24, h - 29, 2.5);
  fillInk(cr, pal::green.base, 1);
}

void optionsSign(cairo_t* cr, double w, double h) {
  // two chains from a hook, a board
  cairo_new_path(cr);
  // The chains end at y 24, 2 below the board's top edge, and are painted before it, so the board
  // hides their ends. The pin then covers the point where they meet.
  cairo_move_to(cr, w / 2, 4);
  cairo_line_to(cr, 16, 24);
  cairo_move_to(cr, w / 2, 4);
  cairo_line_to(cr, w - 16, 24);
  colour(cr, pal::steel.shade);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  pin(cr, w / 2, 4, 3.5, pal::steel);
  panel(cr, {4, 22, w - 8, h - 26}, pal::wood, 6, 2.5, 5);
  // a gear to say settings
  cairo_new_path(cr);
  // The gear, its hole and the word share one middle line. At a height of 70 it is 22 + 39 / 2 =
  // 41.5: the middle of the board once the 5 passed last to panel is taken off its bottom.
  starPath(cr, 19, 22 + (h - 31) / 2, 9, 6.5, 8, 0);
  fillInk(cr, pal::steel.base, 1.4);
  cairo_new_path(cr);
  circlePath(cr, 19, 22 + (h - 31) / 2, 3);
  fillInk(cr, pal::wood.shade, 1.2);
  TextStyle s{Font::Umbrage, 21, pal::cream.base, 1.4};
  // The word gets w - 42 units around w / 2 + 10. On the 100-wide sign that is x 31 to 89 at most,
  // clear of the gear, which ends at 28, and of the board's edge at 96.
  s = fitted(cr, s, "OPTIONS", w - 42);
  textCentred(cr, s, w / 2 + 10, 22 + (h - 31) / 2, "OPTIONS");
}

void wallet(cairo_t* cr, double w, double h) {
  const Tone leather{hex(0x9a5a32), hex(0x6d3c1f)};
  panel(cr, {1, 1, w - 2, h - 2}, leather, 9, 2.2, 4);
  // stitching
  cairo_new_path(cr);
  roundRect(cr, 5, 5, w - 10, h - 14, 6);
  const double dash[] = {2.5, 2};
  cairo_set_dash(cr, dash, 2, 0);
  colour(cr, hex(0xf2c48a), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The dash belongs to the cairo context, not to the path, and no save surrounds this function.
  // Without the reset the outlines of the rows below would come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  const char* codes[] = {"US", "CAN", "EUR"};
  const Tone chips[] = {pal::green, pal::red, pal::blue};
  // The code and chip arrays are read by the same index, so their order must agree. The rows are
  // centred on y 18, 38 and 58 and are 16 tall, which leaves 4 between them. Each has a coloured
  // chip with the currency's code on the left and an empty cream field from x 38 on.
  for (int i = 0; i < 3; ++i) {
    const double cy = 18 + 20.0 * i;
    cairo_new_path(cr);
    roundRect(cr, 38, cy - 8, w - 44, 16, 3);
    fillInk(cr, pal::cream.base, 1.2);
    panel(cr, {6, cy - 8, 30, 16}, chips[i], 3, 1.2, 2.5);
    TextStyle s{Font::Umbrage, 12, pal::white, 1};
    s = fitted(cr, s, codes[i], 25);
    textCentred(cr, s, 21, cy - 1, codes[i]);
  }
}

void corkWall(cairo_t* cr, double w, double h, std::uint64_t seed) {
  colour(cr, hex(0xc99a63));
  cairo_paint(cr);
  // The seed fixes every fleck, so the same seed gives the same cork. Both loops draw from this
  // one generator, three numbers a fleck; changing the count of the first therefore also moves all
  // the light flecks of the second.
  tools::Prng rng(seed);
  cairo_new_path(cr);
  // All the flecks form one path that is filled once, so where two overlap the 0.8 opacity is
  // applied a single time and no darker patch appears.
  for (int i = 0; i < 900; ++i) circlePath(cr, rng.range(0, w), rng.range(0, h), rng.range(0.6, 1.6));
  colour(cr, hex(0xa87a47), 0.8);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 500; ++i) circlePath(cr, rng.range(0, w), rng.range(0, h), rng.range(0.4, 1.1));
  colour(cr, hex(0xe0b784), 0.8);
  cairo_fill(cr);
  // the wooden frame of the board shows at the very top and bottom
  cairo_new_path(cr);
  // The two bars reach 2 beyond the picture, so 8 units of each show and their outer outlines do
  // not.
  cairo_rectangle(cr, -2, -2, w + 4, 10);
  cairo_rectangle(cr, -2, h - 8, w + 4, 10);
  fillInk(cr, pal::wood.base, 2);
  // notes pinned in the margins
  auto note = [&](double x, double y, double tilt, Rgb c, const char* t1, const char* t2) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_rectangle(cr, -34, -30, 68, 60);
    fillInk(cr, c, 1.6);
    TextStyle s{Font::Umbrage, 13, pal::ink};
    textCentred(cr, s, 0, -10, t1);
    TextStyle s2{Font::FrancoisOne, 8, pal::ink};
    s2 = fitted(cr, s2, t2, 60);
    textCentred(cr, s2, 0, 8, t2);
    cairo_restore(cr);
    // Painted after the restore, so the pin and its shadow stay upright whatever the note's tilt.
    // The note's own point under it moves by at most 26 * 0.1 = 2.6 units, so the pin still lands
    // on the paper.
    pin(cr, x, y - 26, 3.5, pal::red);
  };
  // The notes are 68 wide and centred 48 from the sides, so even tilted they stay within the outer
  // 94 units of the 700-wide wall, the margins beside the middle 512.
  note(48, 90, -0.1, hex(0xfff59d), "TO DO:", "smash nerds");
  note(48, 250, 0.08, hex(0xb3e5fc), "REVENGE", "3 cities to go");
  note(w - 48, 110, 0.09, hex(0xf8bbd0), "PARIS!", "last stop");
  note(w - 48, 270, -0.07, hex(0xc8e6c9), "RUN!", "no time for tea");
}

// The map's title on a ribbon across its top edge. Lower down it would sit under the
// tutorial prompt (the middle 300 x 190 of the screen) or the wallet (bottom left); up here
// only the sea is behind it, between the back button's corner and the Montreal marker.
void titleRibbon(cairo_t* cr, double cx, double cy, std::string_view words) {
  TextStyle title{Font::Umbrage, 22, pal::ink};
  title.tracking = 1.5;
  title = fitted(cr, title, words, 170);
  // Half the band's width: half the words plus 12 of air, but no more than 95. Words that fill the
  // whole 170 would ask for 85 + 12 = 97 and get 95, which still leaves 10 at each end. The tails
  // add 20 more on either side.
  const double half = std::min(95.0, textWidth(cr, title, words) / 2 + 12), hh = 14;
  // the tails fold back behind the band
  for (int side : {-1, 1}) {
    // side is -1 or 1 and mirrors the tail. Each one starts 6 inside the band's end, where the
    // band painted next covers it, and hangs 6 lower than the band so that it reads as folded
    // behind.
    const double x = cx + side * half;
    cairo_new_path(cr);
    polygonPath(cr, {x - side * 6, cy - hh + 6, x + side * 20, cy - hh + 6, x + side * 12, cy + 4, x + side * 20,
                     cy + hh + 6, x - side * 6, cy + hh + 6});
    fillInk(cr, pal::red.shade, 1.6);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - half, cy - hh, 2 * half, 2 * hh);
  fillInk(cr, pal::cream.base, 1.8);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - half + 3, cy - hh + 3, 2 * half - 6, 2 * hh - 6);
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  textCentred(cr, title, cx, cy + 0.5, words);
}

// The map of the three cities. Marker centres in map units: Road 66 (129, 168),
// Montreal (244, 98), Paris (359, 138).
void worldMap(cairo_t* cr, double w, double h, std::uint64_t seed) {
  // The coasts, the river, the road, the cacti and the names are fixed numbers for a 470 x 300
  // map, not shares of w and h. Another size would move the frame, the compass and the ribbon but
  // leave the land where it is.
  const double lw = 2;
  panel(cr, {2, 2, w - 4, h - 4}, {hex(0xf3e6c4), hex(0xd9c594)}, 6, 2.5, 5);
  const Box sea{12, 12, w - 24, h - 28};
  cairo_save(cr);
  cairo_new_path(cr);
  roundRect(cr, sea.x, sea.y, sea.w, sea.h, 4);
  // The continents run on past the sea's left and right edges; this clip cuts them off straight
  // and hides the outline of their far sides. It stays in force up to the compass and is lifted
  // before the road is drawn.
  cairo_clip(cr);
  colour(cr, hex(0x8fcbe8));
  cairo_paint(cr);
  // waves
  cairo_new_path(cr);
  tools::Prng rng(seed);
  // The waves start anywhere in the sea, even where land will be. That is harmless only because
  // the land is painted afterwards and covers those.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(sea.x, sea.right()), y = rng.range(sea.y, sea.bottom());
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 3, y - 3, x + 6, y - 3, x + 9, y);
  }
  colour(cr, hex(0x5fa9d3));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // North America on the left, Europe on the right
  const Tone land{hex(0xa8d08a), hex(0x7fb062)};
  toned(cr, land, lw, 0, -4, [&] {
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, 80, 20, 200, 30, 262, 50);
    cairo_curve_to(cr, 290, 62, 300, 90, 284, 118);
    cairo_curve_to(cr, 268, 140, 250, 150, 230, 190);
    cairo_curve_to(cr, 215, 225, 190, 250, 150, 262);
    cairo_curve_to(cr, 110, 275, 60, 280, 0, 290);
    cairo_close_path(cr);
  });
  const Tone desert{hex(0xeec27e), hex(0xd19e55)};
  toned(cr, desert, 1.2, 0, -3, [&] {
    cairo_move_to(cr, 40, 150);
    cairo_curve_to(cr, 90, 120, 170, 130, 200, 160);
    cairo_curve_to(cr, 215, 190, 180, 230, 130, 240);
    cairo_curve_to(cr, 80, 250, 30, 230, 40, 150);
    cairo_close_path(cr);
  });
  toned(cr, land, lw, 0, -4, [&] {
    cairo_move_to(cr, w + 10, 30);
    cairo_curve_to(cr, 400, 40, 340, 70, 336, 110);
    cairo_curve_to(cr, 332, 150, 350, 175, 372, 190);
    cairo_curve_to(cr, 400, 210, 420, 240, w + 10, 250);
    cairo_close_path(cr);
  });
  // the river by Montreal
  cairo_new_path(cr);
  // Passes just above Montreal's marker at (244, 98) and ends at the east coast. It has to follow
  // the land, which would otherwise paint over it.
  cairo_move_to(cr, 200, 70);
  cairo_curve_to(cr, 230, 90, 255, 92, 286, 80);
  colour(cr, hex(0x5fa9d3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // compass rose
  const double rx = w - 48, ry = h - 58;
  cairo_new_path(cr);
  starPath(cr, rx, ry, 20, 5, 4, 0);
  fillInk(cr, pal::cream.base, 1.4);
  TextStyle n{Font::Umbrage, 11, pal::ink};
  textCentred(cr, n, rx, ry - 27, "N");
  cairo_restore(cr);
  // the road of revenge: Road 66, up to Montreal, across the sea to Paris
  cairo_new_path(cr);
  cairo_move_to(cr, 70, 190);
  // The three curves end exactly on the three marker centres given above. A marker that moves
  // needs its new place here and in its name below.
  cairo_curve_to(cr, 100, 180, 115, 175, 129, 168);
  cairo_curve_to(cr, 170, 150, 210, 120, 244, 98);
  cairo_curve_to(cr, 280, 80, 320, 100, 359, 138);
  const double dash[] = {7, 5};
  cairo_set_dash(cr, dash, 2, 0);
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Back to solid lines before the cacti, the lettering and the ribbon, which are stroked with the
  // same context.
  cairo_set_dash(cr, nullptr, 0, 0);
  scene::cactus(cr, 75, 225, 22, 1.2);
  scene::cactus(cr, 175, 222, 16, 1.0);
  // names under the markers
  auto name = [&](double x, double y, const char* t) {
    TextStyle s{Font::Umbrage, 15, pal::white, 1.6};
    s.tracking = 0.6;
    textCentred(cr, s, x, y, t);
  };
  // The names stand 34 below the marker centres. A marker's picture is 50 tall, so centred on its
  // point it reaches 25 down, and lettering of size 15 centred at 34 stays clear of it.
  name(129, 168 + 34, "ROAD 66");
  name(244, 98 + 34, "MONTREAL");
  name(359, 138 + 34, "PARIS");
  titleRibbon(cr, w / 2, 28, "THE ROAD OF REVENGE");
}

// The icon number picks the emblem: 0 a route shield, 1 a maple leaf, 2 a lattice tower; any other
// number leaves the cream face empty. The tail is painted before the round head, which covers its
// upper edge. Only the middle depends on w; the heights are fixed for a 50-unit picture whose tip
// is at y 48.
void marker(cairo_t* cr, double w, const Tone& t, int icon) {
  const double cx = w / 2, cy = 22, r = 19;
  // the tail of the pin
  cairo_new_path(cr);
  polygonPath(cr, {cx - 8, cy + 14, cx + 8, cy + 14, cx, 48});
  fillInk(cr, t.shade, 2);
  toned(cr, t, 2.2, 0, -3, [&] { circlePath(cr, cx, cy, r); });
  cairo_new_path(cr);
  circlePath(cr, cx, cy - 1.5, r - 5);
  fillInk(cr, pal::cream.base, 1.5);
  if (icon == 0) scene::routeShield(cr, cx, cy - 1.5, 22, 1.2);
  if (icon == 1) scene::mapleLeaf(cr, cx, cy - 1, 24, pal::red.base, 1.2);
  if (icon == 2) scene::latticeTower(cr, cx, cy + 10, 24, 1.0);
}

// Layers the card from the back: white border, clipped backdrop, title, stamp, then the score
// board. endlessToo makes the board taller and gives it two labels instead of one; the place
// chooses the scenery and the stamp's colour.
void postcard(cairo_t* cr, double w, double h, Place place, const char* city, bool endlessToo, std::uint64_t seed) {
  cairo_new_path(cr);
  roundRect(cr, 1, 1, w - 2, h - 2, 4);
  fillInk(cr, pal::white, 2);
  const Box pic{6, 6, w - 12, h - 12};
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, pic.x, pic.y, pic.w, pic.h);
  // Keeps the scenery off the card's white border. The frame line is stroked after the restore,
  // because this clip would cut away its outer half.
  cairo_clip(cr);
  scene::backdrop(cr, pic, place, seed, 1.4);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, pic.x, pic.y, pic.w, pic.h);
  ink(cr, 1.5);
  // the title across the top right, the stamp in the corner: the title keeps to the band
  // between the score board (which ends at x 120) and the stamp, its outline included
  const double stampLeft = w - 36;
  const double titleLeft = 124, titleRight = stampLeft - 5;
  TextStyle small{Font::FrancoisOne, 8.5, pal::white, 1.1};
  // On the 230-wide card the band runs from x 124 to 189, 65 units. The outline adds its width on
  // both sides of the words, so it is taken off first: 65 - 2 * 1.1 = 62.8 here and 65 - 2 * 1.8 =
  // 61.4 for the city.
  small = fitted(cr, small, "GREETINGS FROM", titleRight - titleLeft - 2 * small.outline);
  TextStyle big{Font::Umbrage, 27, pal::yellow.base, 1.8};
  big.tracking = 0.8;
  big = fitted(cr, big, city, titleRight - titleLeft - 2 * big.outline);
  const double tx = (titleLeft + titleRight) / 2;
  textCentred(cr, small, tx, 15, "GREETINGS FROM");
  textCentred(cr, big, tx, 33, city);
  cairo_new_path(cr);
  cairo_rectangle(cr, stampLeft, 9, 26, 30);
  fillInk(cr, pal::cream.base, 1);
  cairo_new_path(cr);
  cairo_rectangle(cr, w - 33, 12, 20, 24);
  // The same colours as the cities' markers on the map: blue for Paris, orange for Road 66, and
  // red for the rest, which covers both the Montreal and the endless card.
  fillInk(cr, place == Place::Paris ? pal::blue.base : place == Place::Road66 ? pal::orange.base : pal::red.base, 0.8);
  fig::bruntHead(cr, w - 23, 24, 17, fig::Face::Angry, 0.8);
  // the score board on the left (the game prints the numbers)
  const double top = endlessToo ? 22 : 52;
  cairo_new_path(cr);
  // The bottom stays at y 110 in both cases and only the top moves: 58 units tall for one score,
  // 88 for two.
  roundRect(cr, 12, top, 108, 110 - top, 5);
  colour(cr, pal::white, 0.82);
  cairo_fill_preserve(cr);
  ink(cr, 1.5);
  TextStyle lab{Font::Umbrage, 8.5, pal::red.shade};
  lab.tracking = 0.6;
  text(cr, lab, 20, top + 8, endlessToo ? "ENDLESS BEST" : "BEST SCORE");
  if (endlessToo) text(cr, lab, 20, 61, "MONTREAL BEST");
}

void tutoWindow(cairo_t* cr, double w, double h) {
  panel(cr, {2, 2, w - 4, h - 4}, pal::cream, 12, 2.5, 6);
  cairo_new_path(cr);
  // The title band follows the window's rounded top corners, and the rectangle from y 30 squares
  // off its lower ones. Both go into one path, so the blue is filled in one go.
  roundRect(cr, 2, 2, w - 4, 46, 12);
  cairo_rectangle(cr, 2, 30, w - 4, 18);
  colour(cr, pal::blue.base);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 48);
  cairo_line_to(cr, w - 2, 48);
  ink(cr, 2);
  cairo_new_path(cr);
  // The blue band has painted over the window's outline at the top, so it is inked again. The path
  // lies 2 + 2.5 / 2 = 3.25 in because a stroke spreads evenly to both sides of its path; this one
  // covers 2 to 4.5 and its outer edge meets the window's.
  roundRect(cr, 3.25, 3.25, w - 6.5, h - 6.5, 11);
  ink(cr, 2.5);
  TextStyle q{Font::Umbrage, 30, pal::white, 2};
  q.tracking = 1;
  q = fitted(cr, q, "PLAY THE TUTORIAL?", w - 30);
  textCentred(cr, q, w / 2, 26, "PLAY THE TUTORIAL?");
  // The game puts Yes and No on the window's rows 132 to 168: everything painted stays in
  // the band between the title and row 122, and the strip under it is left plain.
  constexpr double kStripTop = 124;
  // The Brunt and a dummy: what the lesson looks like
  fig::brunt(cr, 66, 118, 64, fig::charging(), {});
  fig::speedLines(cr, 38, 92, 20, 22, 4, 1.5);
  fig::dummy(cr, 110, 118, 40, 25, 1.2);
  // The ground under both figures, which are placed at y 118. It spans x 34 to 134 and ends at y
  // 121.4, still above row 122.
  cairo_new_path(cr);
  ellipsePath(cr, 84, 119, 50, 2.4);
  colour(cr, pal::cream.shade);
  cairo_fill(cr);
  TextStyle t{Font::FrancoisOne, 13, pal::ink};
  // The words get the box right of the dummy: x 140 to 284 and y 60 to 120 in the 300-wide window,
  // which keeps them above the rule as well.
  paragraph(cr, t, {140, 60, w - 156, kStripTop - 64}, "Learn to jump, dash and smash boxes in one minute.", 16);
  // a fine rule closes the picture's band; the strip under it stays plain cream
  cairo_new_path(cr);
  cairo_move_to(cr, 18, kStripTop);
  cairo_line_to(cr, w - 18, kStripTop);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  colour(cr, pal::cream.shade);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void loadingScreen(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x231f2b));
  cairo_paint(cr);
  // a road into the distance and a big moon
  cairo_new_path(cr);
  circlePath(cr, w / 2 + 150, 90, 48);
  colour(cr, hex(0x3a3346));
  cairo_fill(cr);
  cairo_new_path(cr);
  // The road is painted after the moon and before the runner, who stands at y 292, between its
  // upper edge and the lane marks at 300. The lettering at 340 comes below those marks.
  cairo_rectangle(cr, -2, 262, w + 4, h - 262 + 2);
  fillInk(cr, hex(0x3d3846), 3);
  cairo_new_path(cr);
  for (double x = 20; x < w; x += 60) cairo_rectangle(cr, x, 300, 32, 6);
  colour(cr, pal::yellow.base);
  cairo_fill(cr);
  fig::brunt(cr, w / 2 - 10, 292, 160, fig::running(0.7), {});
  fig::speedLines(cr, w / 2 - 80, 215, 110, 80, 6, 3.5, hex(0x8d86a0));
  TextStyle s{Font::Umbrage, 44, pal::yellow.base, 2.5};
  s.tracking = 4;
  textCentred(cr, s, w / 2, 340, "LOADING...");
}

// The options screen's wall: a garage wall with a pegboard in the middle.
void optionsWall(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x4f6b8a));
  cairo_paint(cr);
  cairo_new_path(cr);
  for (double y = 0; y < h; y += 32) {
    cairo_rectangle(cr, 0, y, w, 16);
  }
  colour(cr, hex(0x4a6584));
  cairo_fill(cr);
  const Box board{w / 2 - 170, 14, 340, h - 28};
  panel(cr, board, {hex(0xd9b98a), hex(0xb89668)}, 10, 3, 7);
  cairo_new_path(cr);
  // The holes form a grid with a step of 14 that starts 14 inside the board. The limits stop it
  // before the right and bottom edges, so no hole touches the outline.
  for (double y = board.y + 14; y < board.bottom() - 12; y += 14)
    for (double x = board.x + 14; x < board.right() - 10; x += 14) circlePath(cr, x, y, 1.5);
  colour(cr, hex(0x8f7150));
  cairo_fill(cr);
  // Tools hanging in the margins, each wholly between the board and the narrowest screen's
  // edge (the middle 512 units), so no screen width ever cuts one.
  const double toolFromMiddle = 212;
  cairo_save(cr);
  // Everything is measured from the middle. The board ends 170 out and the narrowest screen 256
  // out, so 212 is about halfway through the gap. At a width of 720 the gap is x 104 to 190 and
  // this tilted hammer takes up roughly 125 to 178; a longer handle or a steeper tilt has to be
  // checked against it.
  cairo_translate(cr, w / 2 - toolFromMiddle, 150);
  cairo_rotate(cr, 0.3);
  cairo_new_path(cr);
  roundRect(cr, -5, -10, 10, 70, 4);
  fillInk(cr, pal::wood.base, 2);
  cairo_new_path(cr);
  roundRect(cr, -22, -28, 44, 20, 4);
  fillInk(cr, pal::steel.base, 2);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2 + toolFromMiddle, 170);
  cairo_rotate(cr, -0.25);
  cairo_new_path(cr);
  // The shaft goes first so that the steel ring painted after it covers its upper end. The hammer
  // is built in the same order, handle before head.
  roundRect(cr, -4, -40, 8, 80, 3);
  fillInk(cr, pal::red.base, 2);
  cairo_new_path(cr);
  circlePath(cr, 0, -48, 12);
  fillInk(cr, pal::steel.base, 2);
  cairo_restore(cr);
}

// One cell of the volume slider. The frame's index, 0 to 10, is the number of lit bars: 0 draws a
// cross beside the speaker and ten grey bars, 10 lights them all.
void volumeFrame(cairo_t* cr, const Frame& f) {
  const double h = f.h;
  // the speaker
  cairo_new_path(cr);
  polygonPath(cr, {6, 26, 14, 26, 26, 14, 26, 54, 14, 42, 6, 42});
  fillInk(cr, pal::cream.base, 2);
  const int lit = f.index;  // frame 1 is silence
  if (lit == 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 27);
    cairo_line_to(cr, 40, 41);
    cairo_move_to(cr, 40, 27);
    cairo_line_to(cr, 30, 41);
    colour(cr, pal::red.base);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    // Integer division gives one sound wave for levels 1 to 3, two for 4 to 7 and three for 8 to
    // 10. The radii are 7, 12 and 17 around x 26, so the widest ends near x 44, short of the first
    // bar at 50.
    for (int i = 0; i < std::min(3, 1 + lit / 4); ++i) {
      // Needed for every arc: cairo_arc draws a line from the current point to its start, so arcs
      // sharing a path would be joined up.
      cairo_new_path(cr);
      cairo_arc(cr, 26, 34, 7 + 5 * i, -0.7, 0.7);
      colour(cr, pal::cream.base);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 10; ++i) {
    const double bw = 9.5, gap = 2.6;
    const double x = 50 + i * (bw + gap);
    const double bh = 14 + i * 4.2;
    const double k = i / 9.0;
    // k runs from 0 at the first bar to 1 at the last. The first half blends green into yellow and
    // the second yellow into red: bar 4 has k = 0.44 and is 89 % of the way to yellow, bar 5 has k
    // = 0.56 and is 11 % of the way to red.
    const Rgb on = k < 0.5 ? mix(pal::green.base, pal::yellow.base, k / 0.5) : mix(pal::yellow.base, pal::red.base, (k - 0.5) / 0.5);
    cairo_new_path(cr);
    roundRect(cr, x, h - 8 - bh, bw, bh, 2);
    fillInk(cr, i < lit ? on : hex(0x6a6f78), 1.6);
  }
}

}  // namespace

// Ties each picture's path and size to its painter. The painters take their measures from the
// frame, so a size is written once, here, though several drawings hold fixed numbers that suit
// just the size given. The seed is handed on to the cork wall, the map and the postcards, whose
// painters use it.
void addMenus(AssetList& list) {
  list.image("interface/loading.png", 700, 384, [](cairo_t* cr, const Frame& f) { loadingScreen(cr, f.w, f.h); });
  list.image("interface/menu/wall.png", 700, 384, [](cairo_t* cr, const Frame& f) { menuWall(cr, f.w, f.h); });
  list.image("interface/menu/table.png", 700, 110, [](cairo_t* cr, const Frame& f) { table(cr, f.w, f.h); });
  list.image("interface/menu/map.png", 150, 105, [](cairo_t* cr, const Frame& f) { foldedMap(cr, f.w, f.h); });
  list.image("interface/menu/trophy.png", 70, 100, [](cairo_t* cr, const Frame& f) {
    // Leaves room for the outlines: a cup 66 wide and 92 tall starting at y 6. Its bowl ends at
    // about y 48, so the star, 9 in radius around y 24, lies wholly on it.
    trophyCup(cr, f.w / 2, 6, f.w - 4, f.h - 8, pal::gold, 2);
    cairo_new_path(cr);
    starPath(cr, f.w / 2 - 1, 24, 9, 4, 5, 0);
    fillInk(cr, pal::white, 1.2);
  });
  list.image("interface/menu/clock.png", 80, 80, [](cairo_t* cr, const Frame& f) { wallClock(cr, f.w, f.h); });
  list.image("interface/menu/computer.png", 130, 105, [](cairo_t* cr, const Frame& f) { computer(cr, f.w, f.h); });
  list.image("interface/menu/optionsSign.png", 100, 70, [](cairo_t* cr, const Frame& f) { optionsSign(cr, f.w, f.h); });
  list.image("interface/wallet.png", 110, 76, [](cairo_t* cr, const Frame& f) { wallet(cr, f.w, f.h); });

  list.image("interface/carte/wall.png", 700, 384, [](cairo_t* cr, const Frame& f) { corkWall(cr, f.w, f.h, f.seed); });
  list.image("interface/carte/map.png", 470, 300, [](cairo_t* cr, const Frame& f) { worldMap(cr, f.w, f.h, f.seed); });
  // The last argument is the emblem number that marker tests for, and it has to go with the colour
  // and the file's city.
  list.image("interface/carte/markerTexas.png", 50, 50, [](cairo_t* cr, const Frame& f) { marker(cr, f.w, pal::orange, 0); });
  list.image("interface/carte/markerMontreal.png", 50, 50, [](cairo_t* cr, const Frame& f) { marker(cr, f.w, pal::red, 1); });
  list.image("interface/carte/markerParis.png", 50, 50, [](cairo_t* cr, const Frame& f) { marker(cr, f.w, pal::blue, 2); });
  list.image("interface/postCard66.png", 230, 150,
             [](cairo_t* cr, const Frame& f) { postcard(cr, f.w, f.h, Place::Road66, "ROAD 66", false, f.seed); });
  list.image("interface/postCardMontreal.png", 230, 150,
             [](cairo_t* cr, const Frame& f) { postcard(cr, f.w, f.h, Place::Montreal, "MONTREAL", false, f.seed); });
  // The second Montreal card: the same city name over the endless backdrop, with the taller board
  // for two scores.
  list.image("interface/postCardMontreal_2.png", 230, 150,
             [](cairo_t* cr, const Frame& f) { postcard(cr, f.w, f.h, Place::Endless, "MONTREAL", true, f.seed); });
  list.image("interface/postCardParis.png", 230, 150,
             [](cairo_t* cr, const Frame& f) { postcard(cr, f.w, f.h, Place::Paris, "PARIS", false, f.seed); });
  list.image("interface/carte/btRun.png", 80, 34,
             [](cairo_t* cr, const Frame& f) { button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::green, "RUN", Font::Umbrage, 24); });
  list.image("interface/carte/btEndless.png", 100, 34, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::purple, "ENDLESS", Font::Umbrage, 22);
  });
  list.image("interface/carte/tutoWindow.png", 300, 190, [](cairo_t* cr, const Frame& f) { tutoWindow(cr, f.w, f.h); });
  list.image("interface/carte/btYes.png", 80, 36,
             [](cairo_t* cr, const Frame& f) { button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::green, "YES", Font::Umbrage, 24); });
  list.image("interface/carte/btNo.png", 80, 36,
             [](cairo_t* cr, const Frame& f) { button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::red, "NO", Font::Umbrage, 24); });

  // This wall is 720 wide, not 700 like the others. Its painter places the board and the tools
  // from w / 2, so they stay centred all the same.
  list.image("interface/wall.png", 720, 384, [](cairo_t* cr, const Frame& f) { optionsWall(cr, f.w, f.h); });
  // Minus and plus at 34 units on the options, and at 22 on the settings page's rows: the
  // same drawing at its own size, so the small ones keep their lines whole pixels wide.
  auto moin = [](cairo_t* cr, double size) {
    // The drawing is written for 34 units and scaled to the size asked for; at 22 every length,
    // outlines included, shrinks to about 0.65.
    cairo_scale(cr, size / 34, size / 34);
    // roundButton returns the height at which the sign is centred, so the bar is placed by fy and
    // not by the 17 passed in.
    const double fy = roundButton(cr, 17, 17, 16, pal::red, 2);
    cairo_new_path(cr);
    roundRect(cr, 8, fy - 2.5, 18, 5, 2);
    fillInk(cr, pal::white, 1.2);
  };
  auto plus = [](cairo_t* cr, double size) {
    cairo_scale(cr, size / 34, size / 34);
    const double fy = roundButton(cr, 17, 17, 16, pal::green, 2);
    cairo_new_path(cr);
    // The twelve corners of a cross 18 across with arms 5 thick. Its level arm has the same span
    // and thickness as the minus bar, so the two buttons match.
    polygonPath(cr, {8, fy - 2.5, 14.5, fy - 2.5, 14.5, fy - 9, 19.5, fy - 9, 19.5, fy - 2.5, 26, fy - 2.5, 26, fy + 2.5,
                     19.5, fy + 2.5, 19.5, fy + 9, 14.5, fy + 9, 14.5, fy + 2.5, 8, fy + 2.5});
    fillInk(cr, pal::white, 1.2);
  };
  // The drawing is captured by copy, so the stored painter does not depend on a local variable of
  // this function. These painters ignore the frame, so the number passed on must equal the size
  // registered on the same line.
  list.image("interface/volume/moin.png", 34, 34, [moin](cairo_t* cr, const Frame&) { moin(cr, 34); });
  list.image("interface/volume/plus.png", 34, 34, [plus](cairo_t* cr, const Frame&) { plus(cr, 34); });
  list.image("interface/settings/moin.png", 22, 22, [moin](cairo_t* cr, const Frame&) { moin(cr, 22); });
  list.image("interface/settings/plus.png", 22, 22, [plus](cairo_t* cr, const Frame&) { plus(cr, 22); });
  // The game names the slider's frames 347.5 units wide at double size; the files hold
  // them in whole-pixel cells of 174 and 348.
  list.sheetCells("interface/volume/volume.png", 173.75, 68, 174, 68, 348, 136, 11, volumeFrame);
  list.image("interface/bt_tutorial.png", 95, 30, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::orange, "TUTORIAL", Font::Umbrage, 20);
  });
  list.image("interface/btNewspaper.png", 95, 30, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::blue, "NEWSPAPERS", Font::Umbrage, 20);
  });
  list.image("interface/btSettings.png", 95, 30, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::purple, "SETTINGS", Font::Umbrage, 20);
  });
  // The settings page's buttons carry words the game writes on them (a key's name, ON or
  // OFF): blank plaques in the options' style, one for what changes a value and one for
  // what puts things back.
  list.image("interface/settings/plaque.png", 84, 22, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::blue, "", Font::Umbrage, 16);
  });
  list.image("interface/settings/plaqueReset.png", 84, 22, [](cairo_t* cr, const Frame& f) {
    button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, pal::orange, "", Font::Umbrage, 16);
  });
}

}  // namespace brunt::artgen
