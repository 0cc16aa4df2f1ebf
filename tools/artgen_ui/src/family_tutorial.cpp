// The tutorial: nine instruction boards along the road, the pencil-sketch hero who
// plays the lesson (run, jump and dash sheets in the frames of the real hero), and
// the flashing arrow that points at the HUD.
#include <cmath>
#include <functional>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;
// Used by the sheets for their cycles and by the speedometer icon for its angles.
constexpr double kPi = 3.14159265358979323846;

// The hero's frame: 158 x 138, his feet on y 132, his body a little right of centre
// (the hit box sits 10 units right of the sprite's centre).
constexpr double kFeetX = 84, kFeetY = 132, kHeroH = 112;

// The one place where the hero is put into the frame, so the three sheets share his feet and size
// and he does not jump when the game changes sheet. His height of 112 takes him from y 132 up to
// about 20.
void sketchHero(cairo_t* cr, const fig::Pose& p, std::uint64_t seed) {
  fig::BruntLook look;
  look.style = fig::Style::Sketch;
  look.seed = seed;
  look.lineWidth = 2.4;
  fig::brunt(cr, kFeetX, kFeetY, kHeroH, p, look);
}

// A scribbled pencil shadow under the feet.
void scribbleShadow(cairo_t* cr, double w, std::uint64_t seed) {
  (void)seed;
  cairo_new_path(cr);
  // Five lines, each six units shorter than the one above: for w = 46 they measure 46, 40, 34, 28
  // and 22. The last is at y 137.1, just inside the frame's 138.
  for (int i = 0; i < 5; ++i) {
    const double y = kFeetY + 1.5 + i * 0.9;
    cairo_move_to(cr, kFeetX - w / 2 + i * 3, y);
    cairo_line_to(cr, kFeetX + w / 2 - i * 3, y);
  }
  colour(cr, hex(0x3d3834), 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void runFrame(cairo_t* cr, const Frame& f) {
  scribbleShadow(cr, 46, f.seed);
  // Divides by the count, not by count - 1, because the run loops: frame 11 of 12 is at 11/12, and
  // the next step is frame 0 again.
  sketchHero(cr, fig::running(static_cast<double>(f.index) / f.count), f.seed);
}

void jumpFrame(cairo_t* cr, const Frame& f) {
  // The jump plays once from start to end, so the last frame must reach exactly 1. This needs at
  // least two frames, as a single one would divide zero by zero; the sheet has 18.
  const double t = static_cast<double>(f.index) / (f.count - 1);
  fig::Pose p = fig::jumping(t);
  // Zero on the first frame, close to 14 in the middle and back to the ground on the last. The
  // space of about 20 units above his head leaves room for the rise.
  p.rise = 14 * std::sin(kPi * t);
  sketchHero(cr, p, f.seed);
}

void dashFrame(cairo_t* cr, const Frame& f) {
  fig::Pose p = fig::charging();
  p.rise = 1.5 * std::sin(2 * kPi * f.index / f.count);
  // The thighs swing by up to six against each other, through one full cycle over the sheet, so
  // the last frame leads back into the first.
  p.thighFront += 6 * std::sin(2 * kPi * f.index / f.count);
  p.thighBack -= 6 * std::sin(2 * kPi * f.index / f.count);
  // pencil speed lines behind him, shifting each frame
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double y = 40 + i * 14 + (f.index % 2) * 3;
    const double x0 = 8 + ((i * 7 + f.index * 5) % 14);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + 30 + (i % 3) * 8, y);
  }
  colour(cr, hex(0x3d3834), 0.7);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  scribbleShadow(cr, 56, f.seed);
  // Last, so the hero covers the shadow and any speed line that reaches him.
  sketchHero(cr, p, f.seed);
}

void arrowFrame(cairo_t* cr, const Frame& f) {
  const double phase = 2 * kPi * f.index / f.count;
  // Falls from 1 on the first frame to 0 halfway, and back. The nudge is a quarter cycle apart
  // from it: over 20 frames the arrow is farthest right on frame 5 and farthest left on frame 15.
  const double glow = 0.5 + 0.5 * std::cos(phase);  // bright on the first frame
  const double nudge = 5 * std::sin(phase);
  const double cx = f.w / 2 - 2 + nudge, cy = f.h / 2;
  cairo_new_path(cr);
  // A wide, see-through stroke along the arrow's outline, laid down before the arrow itself, so
  // only its outer part shows as a halo.
  arrowPath(cr, cx, cy, 88, 26, 0);
  colour(cr, pal::yellow.base, 0.25 + 0.35 * glow);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  const Tone t{mix(pal::orange.base, pal::yellow.base, glow), mix(pal::orange.shade, pal::orange.base, glow)};
  toned(cr, t, 3, 0, -5, [&] { arrowPath(cr, cx, cy, 88, 26, 0); });
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 38, cy - 9, 36, 4);
  colour(cr, pal::white, 0.4 + 0.5 * glow);
  cairo_fill(cr);
}

// ---- the boards ----

void board(cairo_t* cr, double w, double h, int n, const char* title, const char* line,
           const std::function<void(double, double)>& icon) {
  // two stubby posts, then the board in a wooden frame
  for (double x : {30.0, w - 30}) {
    // On a board 100 high the posts start at 84 and the panel ends at 86, so the panel, drawn
    // after them, hides their tops.
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 4, h - 16, 8, 16);
    fillInk(cr, pal::wood.shade, 1.8);
  }
  panel(cr, {2, 2, w - 4, h - 16}, pal::wood, 8, 2.2, 4);
  cairo_new_path(cr);
  roundRect(cr, 8, 8, w - 16, h - 31, 5);
  fillInk(cr, pal::white, 1.5);
  // the lesson number
  cairo_new_path(cr);
  // Sits over the upper left corner of the frame, so it has to follow both the panel and the white
  // face.
  circlePath(cr, 16, 14, 11);
  fillInk(cr, pal::red.base, 1.8);
  TextStyle num{Font::Umbrage, 15, pal::white, 1};
  textCentred(cr, num, 16, 14, std::to_string(n));
  // Each icon is drawn around this point. The text starts at x 72, which leaves an icon about 32
  // units to its right.
  icon(40, 44);
  TextStyle t{Font::Umbrage, 21, pal::ink};
  t.tracking = 0.5;
  // Long titles are fitted to w - 88, which is 92 units on a board 180 wide, so they stop eight
  // units before the white face ends at 172.
  t = fitted(cr, t, title, w - 88);
  text(cr, t, 72, 36, title);
  // Large enough to read on the smallest screen, where a board is 180 x 100 pixels.
  TextStyle l{Font::FrancoisOne, 10, hex(0x2a2520)};
  paragraph(cr, l, {72, 42, w - 80, 36}, line, 11.2);
}

// The dummy stands on a point 22 below the centre and is 44 tall, which centres it on the icon.
void iconDummy(cairo_t* cr, double cx, double cy) { fig::dummy(cr, cx, cy + 22, 44, 0, 1.2); }
// The dash button charging into a crate that cracks open.
void iconSmash(cairo_t* cr, double cx, double cy) {
  // The crate is moved right and down from the centre to leave the upper left for the button,
  // which overlaps its corner.
  const double bx = cx + 7, by = cy + 5, half = 13;
  // the crate: planks in a frame, a diagonal brace, a jagged crack through it
  cairo_new_path(cr);
  cairo_rectangle(cr, bx - half, by - half, 2 * half, 2 * half);
  fillInk(cr, pal::wood.base, 1.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, bx - half + 3, by - half + 3, 2 * half - 6, 2 * half - 6);
  colour(cr, pal::wood.shade);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, bx - half + 3, by + half - 3);
  cairo_line_to(cr, bx + half - 3, by - half + 3);
  // Only the width changes: the brace still uses the shaded wood colour set for the inner frame.
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The crack starts one unit above the crate and ends one below it, so it cuts through the
  // outline at both ends.
  cairo_move_to(cr, bx - 2, by - half - 1);
  cairo_line_to(cr, bx + 3, by - 5);
  cairo_line_to(cr, bx - 3, by + 1);
  cairo_line_to(cr, bx + 2, by + 7);
  cairo_line_to(cr, bx - 1, by + half + 1);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // splinters flying off
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    const double sx = bx + half + 3 + i * 2, sy = by - 10 + i * 8;
    polygonPath(cr, {sx, sy, sx + 5, sy - 2, sx + 4, sy + 1});
    fillInk(cr, pal::wood.base, 0.8);
  }
  // The arrows are placed by the y that roundButton returns, not by cy, and so stay on the
  // button's face.
  const double fy = roundButton(cr, cx - 12, cy - 9, 12, pal::orange, 1.5);
  cairo_new_path(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = cx - 18 + i * 5;
    polygonPath(cr, {x, fy - 5, x + 5, fy, x, fy + 5, x + 2, fy});
  }
  fillInk(cr, pal::white, 0.9);
}
void iconJump(cairo_t* cr, double cx, double cy) {
  const double fy = roundButton(cr, cx, cy, 20, pal::blue, 1.8);
  cairo_new_path(cr);
  arrowPath(cr, cx, fy, 22, 7, -90);
  fillInk(cr, pal::white, 1.1);
}
void iconEgo(cairo_t* cr, double cx, double cy) {
  toned(cr, pal::red, 1.8, 2, 2, [&] { heartPath(cr, cx, cy - 2, 38); });
  TextStyle s{Font::Umbrage, 13, pal::white, 1.1};
  textCentred(cr, s, cx, cy - 3, "EGO");
}
void iconBlocked(cairo_t* cr, double cx, double cy) {
  iconJump(cr, cx, cy);
  // The cross is stroked twice, dark at width 8 and then red at width 5, which leaves a dark edge
  // of 1.5 on each side. Both bars share one path, so no edge is drawn across the place where they
  // meet.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 12, cy - 14);
    cairo_line_to(cr, cx + 12, cy + 14);
    cairo_move_to(cr, cx + 12, cy - 14);
    cairo_line_to(cr, cx - 12, cy + 14);
    colour(cr, pass == 0 ? pal::ink : pal::red.base);
    cairo_set_line_width(cr, pass == 0 ? 8 : 5);
    cairo_stroke(cr);
  }
}
void iconTrack(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  roundRect(cr, cx - 24, cy + 4, 48, 8, 4);
  fillInk(cr, pal::dark.base, 1.4);
  fig::bruntHead(cr, cx - 6, cy - 6, 24, fig::Face::Angry, 1.2);
  cairo_new_path(cr);
  // The wall's right side is at cx + 24, level with the end of the bar, so it stands at the finish
  // of the track.
  cairo_rectangle(cr, cx + 17, cy - 6, 7, 18);
  fillInk(cr, pal::brick.base, 1.2);
}
void iconSpeed(cairo_t* cr, double cx, double cy) {
  toned(cr, pal::dark, 1.8, 0, -2, [&] { circlePath(cr, cx, cy, 20); });
  cairo_new_path(cr);
  // The dial runs clockwise over the top from 144 to 396 degrees, a sweep of 252, and leaves its
  // gap at the bottom. The new path before it matters, as cairo_arc would otherwise join it to the
  // current point with a line.
  cairo_arc(cr, cx, cy, 14, kPi * 0.8, kPi * 2.2);
  colour(cr, pal::green.base);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The last 72 degrees, painted over the end of the green arc.
  cairo_arc(cr, cx, cy, 14, kPi * 1.8, kPi * 2.2);
  colour(cr, pal::red.base);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  // This points to about 333 degrees, just past the start of the red at 324, so the needle shows
  // the speed the lesson asks for.
  cairo_line_to(cr, cx + 12, cy - 6);
  colour(cr, pal::white);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}
void iconWall(cairo_t* cr, double cx, double cy) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      const double ox = (r % 2) ? 6 : 0;
      cairo_new_path(cr);
      cairo_rectangle(cr, cx - 19 + ox + c * 12 - (r % 2 ? 6 : 0), cy - 20 + r * 10, 12, 10);
      fillInk(cr, pal::brick.base, 1.1);
    }
}
void iconHead(cairo_t* cr, double cx, double cy) { fig::bruntHead(cr, cx, cy, 40, fig::Face::Grin, 1.5); }

}  // namespace

void addTutorial(AssetList& list) {
  struct Lesson {
    const char* title;
    const char* line;
    // A plain function pointer is enough, because the icon functions need nothing but the context
    // and their centre.
    void (*icon)(cairo_t*, double, double);
  };
  // Static, so the painters can read the table after addTutorial has returned without capturing
  // it. Its order is the board order: board n uses entry n - 1.
  static const Lesson lessons[] = {
      {"RAM THE DUMMIES", "Run into them: each one fills your DASH bar.", iconDummy},
      {"DASH TO SMASH", "Tap DASH and charge: the boxes break!", iconSmash},
      {"TAP JUMP", "Hop over what you can't smash. No dash in the air!", iconJump},
      {"MIND YOUR EGO", "The red bar drains as you run. Smash to fill it.", iconEgo},
      {"JUMP BLOCKED?", "A cross on JUMP: dash right through instead!", iconBlocked},
      {"THE TRACK", "Your head moves along it to the end of the city.", iconTrack},
      {"SPEED IS POWER", "The speedometer: walls break only if you dash fast.", iconSpeed},
      {"THE END WALL", "It waits at the track's end: hit it at full speed!", iconWall},
      {"WELL DONE!", "You are ready. Now go and get those nerds!", iconHead},
  };
  // The limit must match the number of lessons, since the painter indexes the table without a
  // check.
  for (int n = 1; n <= 9; ++n) {
    list.image("tutorial/pannel_" + std::to_string(n) + ".png", 180, 100, [n](cairo_t* cr, const Frame& f) {
      const Lesson& l = lessons[n - 1];
      board(cr, f.w, f.h, n, l.title, l.line, [&](double cx, double cy) { l.icon(cr, cx, cy); });
    });
  }
  // The two boards that name a tap, in the words of the other inputs: the mouse, a pad (its
  // south button jumps, its west one dashes) and the keyboard, whose key is the player's own:
  // the game writes it where these boards leave room.
  struct Variant {
    // Selects both the printed number and the icon, which comes from the lessons table; the title
    // and the line come from the variant itself.
    int n;
    const char* suffix;
    const char* title;
    const char* line;
  };
  static const Variant variants[] = {
      {2, "_click", "DASH TO SMASH", "Click DASH and charge: the boxes break!"},
      {2, "_pad", "DASH TO SMASH", "Press X to dash and charge: the boxes break!"},
      {2, "_key", "DASH TO SMASH", ""},
      {3, "_click", "CLICK JUMP", "Hop over what you can't smash. No dash in the air!"},
      {3, "_pad", "PRESS A TO JUMP", "Hop over what you can't smash. No dash in the air!"},
      {3, "_key", "", "Hop over what you can't smash. No dash in the air!"},
  };
  for (const Variant& v : variants) {
    list.image("tutorial/pannel_" + std::to_string(v.n) + v.suffix + ".png", 180, 100, [v](cairo_t* cr, const Frame& f) {
      const Lesson& l = lessons[v.n - 1];
      // The empty title and line in the "_key" variants are passed on like any others, and those
      // boards keep their number and icon.
      board(cr, f.w, f.h, v.n, v.title, v.line, [&](double cx, double cy) { l.icon(cr, cx, cy); });
    });
  }
  // The frame size on these three sheets goes with kFeetX, kFeetY and kHeroH, so a change to one
  // calls for a look at the others. The counts set the pace of each cycle, as the frame functions
  // divide by them.
  list.sheet("tutorial/scratchRun.png", 158, 138, 12, runFrame);
  list.sheet("tutorial/scratchJump.png", 158, 138, 18, jumpFrame);
  list.sheet("tutorial/scratchDash.png", 158, 138, 5, dashFrame);
  list.sheet("tutorial/arrow.png", 106, 71, 20, arrowFrame, 210, 141);
}

}  // namespace brunt::artgen
