// The newspaper front pages of the run's results panel. The game prints the numbers
// over them (FrancoisOne 22, black), so each page keeps a clear strip from x = 268 to
// the right edge on the rows of the distance, score, money and total, with the labels
// just left of it; the buttons sit on the coupon along the bottom.
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "newspaper_kit.hpp"
#include "paint_kit.hpp"
#include "scenes.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
using scene::Place;

// Page size in page units, one unit to a pixel: addResults casts both to int for the image size,
// so they should stay whole numbers.
constexpr double kPageW = 350, kPageH = 293;
// Rows of the numbers: the top of each text in page units (panel origin + 175, 146.5).
constexpr double kRowDistance = 93.5, kRowScore = 133.5, kRowMoney = 171.5, kRowTotal = 236.5;
// Where the numbers start. The row labels are right-aligned five units before it, at x 265, which
// keeps them out of the clear strip that begins at 268.
constexpr double kNumberX = 270;

// Picks the photo scene, the headline colour and the layout of the right column.
enum class Outcome { Win, Fail, Tutorial };

// Everything that differs from one front page to the next. It owns its strings, so a copy held by
// a painter does not depend on the array it came from.
struct ResultPage {
  std::string file;
  Place place;
  Outcome outcome;
  // Only read when the outcome is not Tutorial, because resultPage takes the tutorial branch
  // first.
  bool money;  // the cities show money and total
  std::string masthead, dateline, headline, caption, story;
};

// Spaces three stars 2.1 radians apart, about a third of a turn, on a ring squashed to 0.4 of its
// width so it looks tilted. With r = 12 the first star is at cx + 12 and the second at about cx -
// 6, cy + 4.
void dazedStars(cairo_t* cr, double cx, double cy, double r, double lw) {
  for (int i = 0; i < 3; ++i) {
    const double t = i * 2.1;
    cairo_new_path(cr);
    starPath(cr, cx + r * std::cos(t), cy + r * 0.4 * std::sin(t), 4.2, 1.8, 5, 15.0 * i);
    fillInk(cr, pal::yellow.base, lw * 0.7);
  }
}

// Sizes and places everything as fractions of the box, standing it on the ground level that the
// backdrop returns. The order of the calls is the depth order: whatever is drawn later covers what
// came before.
void photoScene(cairo_t* cr, Box b, Place place, Outcome outcome, std::uint64_t seed) {
  const double lw = 1.3;
  const double ground = scene::backdrop(cr, b, place, seed, lw);
  const double hb = b.h * 0.66;
  if (outcome == Outcome::Win) {
    // The top of the wall is ground minus its own height, so its foot meets the road. The flying
    // nerd below is anchored at 0.45 of the box height, just above the wall's 0.42.
    scene::brickWall(cr, {b.x + b.w * 0.66, ground - b.h * 0.42, b.w * 0.3, b.h * 0.42}, 12, 0.8, true);
    fig::brunt(cr, b.x + b.w * 0.38, ground, hb, fig::victory(), {});
    fig::nerd(cr, b.x + b.w * 0.84, ground - b.h * 0.45, b.h * 0.36, fig::NerdPose::Fly, fig::nerdLook(2), false, 1.0);
    fig::nerd(cr, b.x + b.w * 0.1, ground, b.h * 0.38, fig::NerdPose::Flee, fig::nerdLook(5), true, 1.0);
  } else if (outcome == Outcome::Fail) {
    // flat on his back across the road, seeing stars
    fig::Pose p = fig::standing();
    // Only these limbs and the face change; the rest of the pose stays as standing() returns it.
    p.upperBack = -60;
    p.foreBack = -100;
    p.upperFront = 70;
    p.foreFront = 120;
    p.thighFront = 25;
    p.shinFront = 5;
    p.face = fig::Face::Dazed;
    cairo_save(cr);
    // The origin moves to his feet first, so the turn pivots there. A quarter turn anticlockwise
    // sends "up" to the left: in the 176 x 128 photo the feet are near x 116 and the body
    // stretches about 80 units left of them.
    cairo_translate(cr, b.x + b.w * 0.6, ground - 2);
    cairo_rotate(cr, -1.5707963);
    fig::brunt(cr, 0, 0, hb * 0.95, p, {});
    cairo_restore(cr);
    // Drawn after the restore, in page units, so the ring of stars stays level instead of turning
    // with him. Its centre is 0.86 of hb left of the feet, close to the head end of a body 0.95 of
    // hb long.
    dazedStars(cr, b.x + b.w * 0.6 - hb * 0.86, ground - hb * 0.3, 12, lw);
    fig::nerd(cr, b.x + b.w * 0.7, ground - 6, b.h * 0.44, fig::NerdPose::Laugh, fig::nerdLook(1), true, 1.0);
    fig::nerd(cr, b.x + b.w * 0.9, ground - 4, b.h * 0.42, fig::NerdPose::Point, fig::nerdLook(3), true, 1.0);
  } else {
    fig::brunt(cr, b.x + b.w * 0.45, ground, hb, fig::standing(), {});
    // the medal on his chest
    cairo_new_path(cr);
    // The ribbon ends a little above the coin's centre, and the coin comes after it, so the coin
    // hides the loose end.
    cairo_move_to(cr, b.x + b.w * 0.45, ground - hb * 0.78);
    cairo_line_to(cr, b.x + b.w * 0.48, ground - hb * 0.62);
    ink(cr, 1.2);
    coin(cr, b.x + b.w * 0.48, ground - hb * 0.6, 5, "1");
    fig::dummy(cr, b.x + b.w * 0.16, ground, b.h * 0.4, 0, 1.0);
    fig::dummy(cr, b.x + b.w * 0.82, ground - b.h * 0.2, b.h * 0.4, 50, 1.0);
  }
}

// Shared by rowLabel and coupon. The coupon measures the word TOTAL with it, so a change of font,
// size or tracking here also moves the coupon's edge.
TextStyle rowLabelStyle() {
  TextStyle s{Font::Umbrage, 17, pal::ink};
  s.tracking = 0.6;
  return s;
}

void rowLabel(cairo_t* cr, double rowTop, std::string_view word) {
  const double cy = rowTop + 12.5;
  const TextStyle s = rowLabelStyle();
  // Half the height of the capitals is added because the text is placed by its baseline; this puts
  // the middle of the letters on cy.
  text(cr, s, kNumberX - 5, cy + capHeight(cr, s) / 2, word, Align::Right);
  // the dotted line the number sits on
  cairo_new_path(cr);
  // All the dots go into one path and are filled together. They run from x 196 to a last one at
  // 343.2, just inside the page's margin.
  for (double x = 196; x < kPageW - 6; x += 3.2) cairo_rectangle(cr, x, cy + 10.5, 1.4, 0.9);
  colour(cr, pal::ink, 0.6);
  cairo_fill(cr);
}

// The coupon under the photo, which the game's buttons sit on: its right-hand button ends at
// x 222.5 (centred at panel x 20, 55 wide), and its dashed edge keeps clear of the total's label
// on the same rows.
void coupon(cairo_t* cr) {
  constexpr double kButtonsRight = 175 + 20 + 55 / 2.0;
  const double labelLeft = kNumberX - 5 - textWidth(cr, rowLabelStyle(), "TOTAL");
  // Takes the farther right of two limits: 225, which clears the buttons, and six units before the
  // label. A label 30 wide gives 229; one 35 wide gives 224, so 225 wins and the gap shrinks to
  // five.
  const double right = std::max(kButtonsRight + 2.5, labelLeft - 6);
  const Box c{38, 229, right - 38, 35};
  cairo_new_path(cr);
  cairo_rectangle(cr, c.x, c.y, c.w, c.h);
  colour(cr, pal::cream.base, 0.7);
  cairo_fill(cr);
  // The fill used up the path, so the same rectangle is built again for the dashed outline.
  cairo_new_path(cr);
  cairo_rectangle(cr, c.x, c.y, c.w, c.h);
  const double dash[] = {3.0, 2.2};
  cairo_set_dash(cr, dash, 2, 0);
  ink(cr, 0.9);
  // The dash pattern stays in the cairo context until it is changed. Without this reset the
  // strokes that follow the coupon would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // scissors mark
  TextStyle s{Font::FrancoisOne, 5, pal::ink};
  text(cr, s, c.x + 2, c.y - 2.2, "CUT HERE");
}

// Paints from the back to the front, paper first. The same seed goes to the paper and the photo,
// while the footer gets a changed one.
void resultPage(cairo_t* cr, const ResultPage& pg, std::uint64_t seed) {
  news::paper(cr, kPageW, kPageH, seed);
  news::masthead(cr, {8, 5, kPageW - 16, 38}, pg.masthead, pg.dateline);
  news::headline(cr, {10, 45, kPageW - 20, 34}, pg.headline, 34,
                 pg.outcome == Outcome::Fail ? hex(0x8e1b12) : pal::ink);
  const Box photo{10, 84, 176, 128};
  // The lambda refers to locals of this function, so it is valid only while resultPage is still
  // running.
  news::photo(cr, photo, [&] { photoScene(cr, photo, pg.place, pg.outcome, seed); });
  news::caption(cr, {10, 213, 176, 9}, pg.caption);
  // the right column
  TextStyle head{Font::Umbrage, 8, hex(0x6b1b12)};
  head.tracking = 0.8;
  if (pg.outcome == Outcome::Tutorial) {
    text(cr, head, 196, 90, "LESSONS LEARNED");
    const char* lessons[] = {"JUMP", "DASH", "SMASH BOXES", "READ THE TRACK"};
    for (int i = 0; i < 4; ++i) {
      // Rows at 104, 128, 152 and 176; the tick and the middle of the capitals share each of them.
      const double y = 104 + i * 24;
      checkMark(cr, 203, y, 12, pal::green.base, 0.8);
      TextStyle s{Font::Umbrage, 15, pal::ink};
      text(cr, s, 214, y + capHeight(cr, s) / 2, lessons[i]);
    }
    // Under the lessons the game prints where the player goes next (it depends on how far
    // he has come): the page leaves that place plain.
  } else {
    text(cr, head, 196, 90, "THE NUMBERS");
    rowLabel(cr, kRowDistance, "DISTANCE");
    rowLabel(cr, kRowScore, "SCORE");
    if (pg.money) {
      rowLabel(cr, kRowMoney, "MONEY");
      rowLabel(cr, kRowTotal, "TOTAL");
      // Fits between the dots of the money row, at y 194.5, and the coupon's top at 229. Without
      // money the story starts at 170 instead, and both boxes end at 228.
      news::columns(cr, {196, 204, kPageW - 206, 24}, 1, pg.story, 5.2);
    } else {
      news::columns(cr, {196, 170, kPageW - 206, 58}, 1, pg.story, 5.6);
    }
  }
  // Drawn on every page, with or without a total, so the coupon keeps one size under the buttons.
  coupon(cr);
  // the footer: more news
  news::rule(cr, 8, kPageW - 8, 267, 0.8);
  TextStyle more{Font::Umbrage, 7.5, pal::ink};
  text(cr, more, 10, 275, "ALSO INSIDE:");
  news::greek(cr, {50, 270, kPageW - 60, 17}, 4.2, seed ^ 0x99);
}

}  // namespace

void addResults(AssetList& list) {
  const std::string date = "ROAD 66 EDITION  \u2022  LATE FINAL  \u2022  PRICE: ONE NERD";
  const ResultPage pages[] = {
      {"interface/journal/newspaper_wins_road66.png", Place::Road66, Outcome::Win, true, "THE ROAD 66 RATTLER",
       "DESERT EDITION  \u2022  LATE FINAL  \u2022  PRICE: ONE NERD", "THE BRUNT TEARS UP ROAD 66!",
       "The wall at the end of the road lies in pieces.",
       "Witnesses saw nerds run for the hills. The Brunt heads north next."},
      {"interface/journal/newspaper_fails_road66.png", Place::Road66, Outcome::Fail, true, "THE ROAD 66 RATTLER",
       "DESERT EDITION  \u2022  LATE FINAL  \u2022  PRICE: ONE NERD", "THE BRUNT BITES THE DUST!",
       "Nerds laugh all the way to the motel.",
       "He will be back, say those who know him. The shop is open all night."},
      {"interface/journal/newspaper_wins_montreal.png", Place::Montreal, Outcome::Win, true, "THE MONTREAL MOOSE",
       "CITY EDITION  \u2022  LATE FINAL  \u2022  PRICE: TWO LOONIES", "MONTREAL FLATTENED BY THE BRUNT!",
       "Not a wall left standing downtown.",
       "The nerds of Montreal pack for Paris. The Brunt follows them."},
      {"interface/journal/newspaper_fails_montreal.png", Place::Montreal, Outcome::Fail, true, "THE MONTREAL MOOSE",
       "CITY EDITION  \u2022  LATE FINAL  \u2022  PRICE: TWO LOONIES", "THE BRUNT PUT ON ICE!",
       "Montreal nerds cheer as the big man goes down.",
       "Doctors say his ego is bruised but growing back. Upgrades may help."},
      {"interface/journal/newspaper_wins_paris.png", Place::Paris, Outcome::Win, true, "THE PARIS POUNDER",
       "EDITION DU SOIR  \u2022  LATE FINAL  \u2022  PRICE: 2 EUROS", "PARIS ON ITS KNEES!",
       "The last wall falls under the tower.",
       "The revenge of The Brunt is complete. The nerds of the world tremble."},
      {"interface/journal/newspaper_fails_paris.png", Place::Paris, Outcome::Fail, true, "THE PARIS POUNDER",
       "EDITION DU SOIR  \u2022  LATE FINAL  \u2022  PRICE: 2 EUROS", "THE BRUNT CRUSHED IN PARIS!",
       "Nerds toast their win on the boulevards.",
       "So close to his revenge. Will he try again tomorrow? Nobody doubts it."},
      {"interface/journal/newspaper_fails_endless.png", Place::Endless, Outcome::Fail, false,
       "THE ENDLESS ROAD EXPRESS", "NIGHT EDITION  \u2022  EVERY EDITION  \u2022  FREE OF CHARGE",
       "THE ENDLESS ROAD WINS AGAIN", "A wall every 400 metres, and no end in sight.",
       "No money is paid on the endless road: The Brunt runs it for glory alone. How far can he go? The "
       "experts say: further next time."},
      {"interface/journal/newspaper_wins_tutorial.png", Place::Training, Outcome::Tutorial, false,
       "THE TRAINING CAMP TIMES", "SPECIAL EDITION  \u2022  FIRST LESSON  \u2022  FREE", "TRAINING COMPLETE!",
       "The Brunt passes every test with flying dummies.", ""},
  };
  (void)date;
  for (const ResultPage& pg : pages) {
    // The page is copied into the painter, since the array is local to this function and ends with
    // it.
    list.image(pg.file, static_cast<int>(kPageW), static_cast<int>(kPageH),
               [pg](cairo_t* cr, const Frame& f) { resultPage(cr, pg, f.seed); });
  }
  // The buttons of the panel, 55 x 25.
  struct Bt {
    // The lambda below copies these pointers, not the text. That holds because they point at
    // string literals, which last as long as the program.
    const char* file;
    const char* label;
    Tone tone;
  };
  const Bt buttons[] = {{"interface/journal/btRetry.png", "RETRY", pal::orange},
                        {"interface/journal/btShop.png", "SHOP", pal::green},
                        {"interface/journal/btMenu.png", "MENU", pal::blue},
                        {"interface/journal/bt_next.png", "NEXT", pal::red}};
  for (const Bt& b : buttons) {
    list.image(b.file, 55, 25, [b](cairo_t* cr, const Frame& f) {
      // The half-unit inset leaves room for the outline at the edge: in a frame 55 wide the button
      // runs from 0.5 to 54.5.
      button(cr, {0.5, 0.5, f.w - 1, f.h - 1}, b.tone, b.label, Font::Umbrage, 17, 1.8);
    });
  }
}

}  // namespace brunt::artgen
