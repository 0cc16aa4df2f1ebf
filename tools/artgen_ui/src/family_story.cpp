// The story before the first run (four front pages: The Brunt humiliated by the nerds,
// the world laughing, The Brunt gone training, the oath of revenge) and the ending
// after Paris (the revenge complete, the nerds' apology, the credits, thanks).
#include <cmath>
#include <functional>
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
// Used for the story pages and the credits alike, and cast to int when the images are listed.
constexpr double kW = 350, kH = 293;
constexpr const char* kMasthead = "THE DAILY HOWL";

using PhotoFn = std::function<void(cairo_t*, Box, std::uint64_t)>;

// One front page as data. It is filled by position in addStory, so the order of the fields
// matters: five of the strings have the same type, and swapping two would still compile.
struct StoryPage {
  std::string file;
  std::string dateline, headline, subhead, body, caption;
  int layout;  // 0: photo left, text right; 1: photo across, columns below
  // Paints the picture inside the given box. The box depends on the layout, 190 x 150 for 0 and
  // 330 x 120 for 1, so painters work mostly in fractions of it.
  PhotoFn photo;
  bool redHeadline = false;
};

// Draws a bubble with a tail to (tailX, tailY). The tail is an open triangle: the fill closes it
// by itself, but the stroke leaves its top side without a line.
void speech(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY, const char* words,
            double size) {
  cairo_new_path(cr);
  roundRect(cr, x, y, w, h, h * 0.4);
  cairo_move_to(cr, x + w * 0.35, y + h - 0.5);
  cairo_line_to(cr, tailX, tailY);
  cairo_line_to(cr, x + w * 0.55, y + h - 0.5);
  colour(cr, pal::white);
  // Keeps the path, so that ink can outline the same bubble and tail.
  cairo_fill_preserve(cr);
  ink(cr, 1.3);
  cairo_new_path(cr);
  // Paints out the piece of the bubble's lower outline that crosses the mouth of the tail. It is
  // 0.8 narrower on each side so the tail's own lines survive: for w = 52 the tail opens from 18.2
  // to 28.6 and the patch covers 19 to 27.8.
  cairo_rectangle(cr, x + w * 0.35 + 0.8, y + h - 2, w * 0.2 - 1.6, 2.5);
  colour(cr, pal::white);
  cairo_fill(cr);
  TextStyle s{Font::Umbrage, size, pal::ink};
  // Fitted to eight units less than the bubble, which leaves four on each side once the words are
  // centred.
  s = fitted(cr, s, words, w - 8);
  textCentred(cr, s, x + w / 2, y + h / 2, words);
}

// 1: tripped over a cable in front of the chess club, filmed.
void photoHumiliated(cairo_t* cr, Box b, std::uint64_t seed) {
  const double g = scene::backdrop(cr, b, Place::Town, seed, 1.3);
  // the laptop and its cable across the pavement
  cairo_new_path(cr);
  // The cable starts behind the laptop, at the height of its lid, and is drawn first so that both
  // the laptop and the fallen man lie over it.
  cairo_move_to(cr, b.x + b.w * 0.78, g - 16);
  cairo_curve_to(cr, b.x + b.w * 0.6, g + 2, b.x + b.w * 0.3, g - 4, b.x + b.w * 0.05, g + 1);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  polygonPath(cr, {b.x + b.w * 0.74, g - 16, b.x + b.w * 0.86, g - 16, b.x + b.w * 0.88, g - 12, b.x + b.w * 0.72, g - 12});
  fillInk(cr, pal::steel.base, 1);
  // The Brunt face down on the road
  fig::Pose p = fig::standing();
  p.upperFront = 160;
  p.foreFront = 175;
  p.upperBack = 150;
  p.foreBack = 160;
  p.face = fig::Face::Dazed;
  cairo_save(cr);
  // The origin is at his feet and the clockwise quarter turn sends "up" to the right, so his head
  // lies 0.6 of the box height to the right of them. The 17 units above the road make room for the
  // half of the body that now hangs below the axis.
  cairo_translate(cr, b.x + b.w * 0.14, g - 17);
  cairo_rotate(cr, 1.5707963);
  fig::brunt(cr, 0, 0, b.h * 0.6, p, {});
  cairo_restore(cr);
  fig::nerd(cr, b.x + b.w * 0.7, g, b.h * 0.42, fig::NerdPose::Laugh, fig::nerdLook(1), true, 1.0);
  fig::nerd(cr, b.x + b.w * 0.88, g, b.h * 0.44, fig::NerdPose::Point, fig::nerdLook(4), true, 1.0);
  // Comes after the pointing nerd at 0.88, so the phone is seen in front of him.
  fig::phone(cr, b.x + b.w * 0.91, g - b.h * 0.34, 12, -10, 1);
  fig::nerd(cr, b.x + b.w * 0.08, g, b.h * 0.4, fig::NerdPose::Laugh, fig::nerdLook(3), false, 1.0);
  // The tail ends beside the head of the laughing nerd at 0.7, to tie the words to him.
  speech(cr, b.x + b.w * 0.5, b.y + 6, 52, 18, b.x + b.w * 0.66, b.y + b.h * 0.45, "HA HA HA!", 12);
}

// 2: the video on every screen.
void photoViral(cairo_t* cr, Box b, std::uint64_t) {
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  colour(cr, hex(0xf0d4a8));
  cairo_fill(cr);
  // a big phone showing the fall
  cairo_save(cr);
  // From here to the matching restore, coordinates are measured from the middle of the tilted
  // phone, which is why its body starts at minus half its size.
  cairo_translate(cr, b.cx() - 12, b.cy() + 4);
  cairo_rotate(cr, -0.08);
  const double pw = b.h * 0.62, ph = b.h * 0.92;
  cairo_new_path(cr);
  roundRect(cr, -pw / 2, -ph / 2, pw, ph, 10);
  fillInk(cr, hex(0x2b2730), 1.8);
  // The screen inside the phone's rim, narrower at the sides than at the top and bottom. In a box
  // 120 high the phone is 74.4 x 110.4 and the screen 64.4 x 88.4.
  const Box scr{-pw / 2 + 5, -ph / 2 + 10, pw - 10, ph - 22};
  // A second, nested save that holds only the clip. Restoring it lets go of the clip but keeps the
  // tilt, so the play bar and the counter still lean with the phone.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, scr.x, scr.y, scr.w, scr.h);
  cairo_clip(cr);
  const double g = scene::backdrop(cr, scr, Place::Town, 7, 1.0);
  fig::Pose p = fig::knockedOut();
  fig::brunt(cr, scr.cx(), g, scr.h * 0.62, p, {});
  cairo_restore(cr);
  // the play bar and the counter
  cairo_new_path(cr);
  cairo_rectangle(cr, scr.x + 4, scr.bottom() - 8, scr.w - 8, 2.5);
  colour(cr, pal::white);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The red part lies over the white bar from the same left end, showing the video 0.7 of the way
  // through.
  cairo_rectangle(cr, scr.x + 4, scr.bottom() - 8, (scr.w - 8) * 0.7, 2.5);
  colour(cr, pal::red.base);
  cairo_fill(cr);
  cairo_new_path(cr);
  // Partly transparent, so the street still shows behind the view count.
  cairo_rectangle(cr, scr.x, scr.y, scr.w, 12);
  colour(cr, pal::ink, 0.7);
  cairo_fill(cr);
  TextStyle views{Font::FrancoisOne, 6.5, pal::white};
  text(cr, views, scr.x + 4, scr.y + 8.5, "3 000 000 views");
  // Ends the tilt; the nerds and the words are placed in page units again.
  cairo_restore(cr);
  // laughing nerds around it
  fig::nerdBust(cr, b.x + b.w * 0.86, b.bottom(), b.h * 0.45, fig::nerdLook(2), 3, 1.0);
  fig::nerdBust(cr, b.x + b.w * 0.12, b.bottom(), b.h * 0.4, fig::nerdLook(5), 0, 1.0);
  const char* lol[] = {"LOL", "HA HA", "LOL!", "EPIC FAIL"};
  // Matched by index with the words above, as fractions of the box. A new word needs a position
  // here and a higher loop limit.
  const double pos[][2] = {{0.12, 0.2}, {0.82, 0.18}, {0.7, 0.55}, {0.3, 0.62}};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w * pos[i][0], b.y + b.h * pos[i][1]);
    // The words lean left and right by turns, 0.15 radians or about nine degrees each way. The
    // last one is the longest and gets a smaller size.
    cairo_rotate(cr, (i % 2 ? 0.15 : -0.15));
    TextStyle s{Font::Umbrage, i == 3 ? 13.0 : 17.0, i % 2 ? pal::red.base : pal::blue.base, 1.4, pal::white};
    textCentred(cr, s, 0, 0, lol[i]);
    cairo_restore(cr);
  }
}

// 3: gone training in the desert at dawn, leaving a taxi behind.
void photoTraining(cairo_t* cr, Box b, std::uint64_t seed) {
  const double g = scene::backdrop(cr, b, Place::Road66, seed, 1.3);
  fig::brunt(cr, b.x + b.w * 0.55, g, b.h * 0.62, fig::running(0.3), {});
  fig::speedLines(cr, b.x + b.w * 0.4, g - b.h * 0.35, 30, 30, 5, 1.4);
  // the taxi he overtakes, far behind
  fig::car(cr, b.x + b.w * 0.15, g - 2, b.w * 0.22, pal::yellow, 1.1, false);
  cairo_new_path(cr);
  // Three puffs, growing from radius 3 to 5 and rising from 3 to 7 units above the road. They are
  // filled as one path, so where two overlap the see-through colour is not laid on twice.
  for (int i = 0; i < 3; ++i) circlePath(cr, b.x + b.w * (0.76 + 0.04 * i), g - 3 - 2 * i, 3 + i);
  colour(cr, hex(0xd9b98a), 0.9);
  cairo_fill(cr);
}

// 4: the oath.
void photoOath(cairo_t* cr, Box b, std::uint64_t seed) {
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  colour(cr, hex(0xf1c27a));
  cairo_fill(cr);
  // rays behind him
  cairo_new_path(cr);
  // Twelve rays start every 30 degrees and are 0.26 radians wide, about half of that step, so rays
  // and gaps look equal. They reach 400 units, past the corners of the 330 x 120 box, and this
  // function sets no clip of its own.
  for (int i = 0; i < 12; ++i) {
    const double t0 = i * 3.14159265 / 6, t1 = t0 + 0.26;
    cairo_move_to(cr, b.cx(), b.cy() + 10);
    cairo_line_to(cr, b.cx() + 400 * std::cos(t0), b.cy() + 10 + 400 * std::sin(t0));
    cairo_line_to(cr, b.cx() + 400 * std::cos(t1), b.cy() + 10 + 400 * std::sin(t1));
    cairo_close_path(cr);
  }
  colour(cr, hex(0xe9a855));
  cairo_fill(cr);
  (void)seed;
  fig::Pose p = fig::victory();
  p.upperBack = 30;
  p.foreBack = 110;
  p.face = fig::Face::Shout;
  // His feet are set four units below the photo's edge. At 0.88 of a box 120 high he is 105.6
  // tall, which leaves about 18 units above him.
  fig::brunt(cr, b.x + b.w * 0.36, b.bottom() + 4, b.h * 0.88, p, {});
  speech(cr, b.x + b.w * 0.6, b.y + 8, b.w * 0.36, 22, b.x + b.w * 0.52, b.y + b.h * 0.35, "NO NERD IS SAFE!", 14);
}

void photoParisFalls(cairo_t* cr, Box b, std::uint64_t seed) {
  const double g = scene::backdrop(cr, b, Place::Paris, seed, 1.3);
  // Painted before the figures, so they pass in front of it. It is 0.3 of the box high, and the
  // flying nerd is anchored at 0.52, well above its top.
  scene::brickWall(cr, {b.x + b.w * 0.05, g - b.h * 0.3, b.w * 0.35, b.h * 0.3}, 12, 0.8, true);
  fig::brunt(cr, b.x + b.w * 0.5, g, b.h * 0.64, fig::victory(), {});
  fig::nerd(cr, b.x + b.w * 0.86, g, b.h * 0.38, fig::NerdPose::Flee, fig::nerdLook(6), false, 1.0);
  fig::nerd(cr, b.x + b.w * 0.16, g - b.h * 0.52, b.h * 0.3, fig::NerdPose::Fly, fig::nerdLook(7), true, 1.0);
}

void photoSorry(cairo_t* cr, Box b, std::uint64_t seed) {
  const double g = scene::backdrop(cr, b, Place::Town, seed, 1.3);
  fig::Pose p = fig::standing();
  p.upperFront = 60;
  p.foreFront = -60;
  p.upperBack = 40;
  p.foreBack = -70;
  p.face = fig::Face::Calm;
  fig::brunt(cr, b.x + b.w * 0.2, g, b.h * 0.64, p, {});
  // The nerds stand at 0.5, 0.67 and 0.84 of the width, and i + 2 gives each a different look
  // number.
  for (int i = 0; i < 3; ++i)
    fig::nerd(cr, b.x + b.w * (0.5 + 0.17 * i), g, b.h * 0.4, fig::NerdPose::Bow, fig::nerdLook(i + 2), true, 1.0);
  // their banner
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x + b.w * 0.46, b.y + 8, b.w * 0.5, 20);
  fillInk(cr, pal::white, 1.2);
  TextStyle s{Font::Umbrage, 15, pal::red.base};
  // Centred on the banner: 0.46 plus half of 0.5 is 0.71 across, and 8 plus half of 20 is 18 down.
  textCentred(cr, s, b.x + b.w * 0.71, b.y + 18, "WE ARE SORRY!");
  // The poles start at the banner's lower edge, each set in by 0.02 of the width from its end.
  for (double x : {0.48, 0.94}) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.x + b.w * x, b.y + 28);
    cairo_line_to(cr, b.x + b.w * x, b.y + 48);
    ink(cr, 1.2);
  }
}

// The goodbye photo: the raised back arm is the only limb changed from the standing pose, and a
// cheering nerd stands at an equal distance on each side.
void photoWave(cairo_t* cr, Box b, std::uint64_t seed) {
  const double g = scene::backdrop(cr, b, Place::Endless, seed, 1.3);
  fig::Pose p = fig::standing();
  p.upperBack = -150;
  p.foreBack = -178;
  p.face = fig::Face::Grin;
  fig::brunt(cr, b.x + b.w * 0.5, g, b.h * 0.66, p, {});
  fig::nerd(cr, b.x + b.w * 0.2, g, b.h * 0.4, fig::NerdPose::Cheer, fig::nerdLook(1), false, 1.0);
  fig::nerd(cr, b.x + b.w * 0.8, g, b.h * 0.4, fig::NerdPose::Cheer, fig::nerdLook(5), true, 1.0);
}

// Lays out one page from its data, in the order paper, masthead, headline, photo, text and footer.
// Any layout value other than 0 gets the wide photo.
void storyPage(cairo_t* cr, const StoryPage& pg, std::uint64_t seed) {
  news::paper(cr, kW, kH, seed);
  news::masthead(cr, {8, 5, kW - 16, 38}, kMasthead, pg.dateline);
  const Rgb headColour = pg.redHeadline ? hex(0x8e1b12) : pal::ink;
  if (pg.layout == 0) {
    news::headline(cr, {10, 46, kW - 20, 44}, pg.headline, 30, headColour);
    const Box photo{10, 96, 190, 150};
    // The page's painter runs through this lambda, which refers to locals and so must not be kept
    // after storyPage returns.
    news::photo(cr, photo, [&] { pg.photo(cr, photo, seed); });
    news::caption(cr, {10, 248, 190, 9}, pg.caption);
    TextStyle sub{Font::FrancoisOne, 10, pal::ink};
    // The returned y is where the subhead ended, and the rule and the columns hang from it, so a
    // longer subhead pushes them down.
    const double y = paragraph(cr, sub, {208, 98, kW - 218, 50}, pg.subhead, 12);
    news::rule(cr, 208, kW - 10, y + 4, 0.6);
    // The height is worked out so that the columns end at 258 wherever they start. If the subhead
    // ends at 122, they start at 131 and are 127 high.
    news::columns(cr, {208, y + 9, kW - 218, 258 - y - 9}, 1, pg.body, 6.2);
  } else {
    news::headline(cr, {10, 46, kW - 20, 36}, pg.headline, 30, headColour);
    const Box photo{10, 86, kW - 20, 120};
    news::photo(cr, photo, [&] { pg.photo(cr, photo, seed); });
    news::caption(cr, {10, 208, kW - 20, 9}, pg.caption);
    TextStyle sub{Font::FrancoisOne, 9.5, pal::ink};
    paragraph(cr, sub, {10, 221, 110, 40}, pg.subhead, 11.5);
    // Starts six units right of the subhead's box and shares its top and height; both end at 261,
    // above the footer's rule at 266.
    news::columns(cr, {126, 221, kW - 136, 40}, 2, pg.body, 5.8);
  }
  news::rule(cr, 8, kW - 8, 266, 0.8);
  news::greek(cr, {10, 271, kW - 20, 16}, 4.2, seed ^ 0x77);
}

// The credits, laid out as the paper's back page: who made the game, what it is built on
// and under which licences, and our thanks.
void creditsPage(cairo_t* cr, std::uint64_t seed) {
  news::paper(cr, kW, kH, seed);
  news::masthead(cr, {8, 5, kW - 16, 38}, kMasthead, "SPECIAL EDITION  \u2022  THE CREDITS  \u2022  KEEP THIS PAGE");
  news::headline(cr, {10, 46, kW - 20, 30}, "THE PEOPLE BEHIND THE REVENGE", 26);
  struct Credit {
    const char* role;
    const char* who;
  };
  const Credit credits[] = {
      {"GAME DESIGN", "The Brunt Crew's drawing board"},
      {"PROGRAMMING", "The Brunt Crew's engine room"},
      {"ART AND ANIMATION", "The Brunt Crew's paint shop"},
      {"MUSIC AND SOUND", "The Brunt Crew's garage band"},
      {"STARRING", "The Brunt, and a great many nerds"},
  };
  // 175 + 58 = 233. The names are fitted to 200 units and the small print is 208 wide, so it runs
  // from 129 to 337.
  const double column = kW / 2 + 58;  // the middle of the right-hand column
  double y = 84;
  for (const Credit& c : credits) {
    TextStyle r{Font::Umbrage, 9, hex(0x8e1b12)};
    r.tracking = 1;
    textCentred(cr, r, column, y, c.role);
    TextStyle w{Font::FrancoisOne, 7.5, pal::ink};
    w = fitted(cr, w, c.who, 200);
    textCentred(cr, w, column, y + 9, c.who);
    // Five credits at 17 units each take y from 84 to 169. The rule and the small print are placed
    // from that last value, so another credit would leave 17 units less for the print.
    y += 17;
  }
  // The small print: what the game stands on, and thanks.
  news::rule(cr, column - 100, column + 100, y - 3, 0.6);
  // Starts at 170 and is 93 high, so it ends at 263, three units above the footer's rule.
  const Box print{column - 104, y + 1, 208, 266 - 3 - (y + 1)};
  TextStyle head{Font::Umbrage, 8, hex(0x8e1b12)};
  head.tracking = 0.8;
  TextStyle body{Font::FrancoisOne, 5.4, pal::ink};
  struct Block {
    const char* head;
    const char* body;
  };
  const Block blocks[] = {
      {"BUILT WITH",
       "SDL2, SDL_image, SDL_mixer and SDL_ttf (zlib licence); Box2D (MIT licence); JSON for Modern C++ (MIT "
       "licence); CLI11 (BSD 3-clause licence); Cairo (LGPL 2.1 or MPL 1.1); FreeType (FreeType licence); "
       "Fontconfig (MIT-style licence); mpg123 (LGPL 2.1); Ogg Vorbis (BSD 3-clause licence)."},
      {"SET IN",
       "Bebas Neue and DotGothic16 (SIL Open Font Licence 1.1); DejaVu Sans (Bitstream Vera licence, "
       "DejaVu changes in the public domain)."},
      {"THANKS",
       "To everyone who writes and looks after these libraries and fonts, to Debian's packagers, and to you, "
       "for running all the way to Paris. No nerds were hurt: they flew a bit, that is all."},
  };
  // A running position down the small print. Each block starts where the paragraph before it
  // ended, plus one unit.
  double at = print.y;
  for (const Block& b : blocks) {
    textCentred(cr, head, column, at + 3, b.head);
    // The height passed is what is left down to the fixed bottom of the print. For the first block
    // the heading is at 173 and the text starts at 178 with 85 units to fill.
    at = paragraph(cr, body, {print.x, at + 8, print.w, print.bottom() - (at + 8)}, b.body, 6.2, Align::Centre) + 1;
  }
  // a portrait of the star in an oval frame
  const Box frame{14, 84, 100, 140};
  cairo_save(cr);
  cairo_new_path(cr);
  ellipsePath(cr, frame.cx(), frame.cy(), frame.w / 2, frame.h / 2);
  cairo_clip(cr);
  colour(cr, hex(0xe8c38a));
  // Paint covers the whole clip region, so this fills just the oval.
  cairo_paint(cr);
  // The feet are 52 units below the oval, at 276. At 172 tall his head comes to about 104, and the
  // clip cuts him off at 224, which turns the full figure into a portrait.
  fig::brunt(cr, frame.cx() + 2, frame.bottom() + 52, 172, fig::standing(), {});
  cairo_restore(cr);
  cairo_new_path(cr);
  // The clip used up the first path, so the oval is built again. It is stroked after the restore,
  // as the clip would hide the outer half of the line.
  ellipsePath(cr, frame.cx(), frame.cy(), frame.w / 2, frame.h / 2);
  ink(cr, 2.5);
  news::caption(cr, {20, 228, 94, 9}, "The star, at rest.");
  news::rule(cr, 8, kW - 8, 266, 0.8);
  TextStyle end{Font::Umbrage, 12, pal::ink};
  end.tracking = 3;
  textCentred(cr, end, kW / 2, 278, "THE END ... OF THE NERDS");
}

}  // namespace

void addStory(AssetList& list) {
  // The date line of the four pages before the first run; the three pages after Paris use the
  // other.
  const std::string intro = "VOL. 1  \u2022  MORNING EDITION  \u2022  PRICE: ONE DOLLAR";
  const std::string ending = "VOL. 2  \u2022  EXTRA!  \u2022  PRICE: ONE EURO";
  const StoryPage pages[] = {
      {"story/journal1.png", intro, "TOUGH GUY HUMILIATED BY NERDS!",
       "The Brunt, hardest man in town, trips over a laptop cable.",
       "Yesterday at noon The Brunt, known in every bar of Road 66 as the man who never loses, tripped over the "
       "laptop cable of a chess club on tour. He fell flat on his face in front of the whole club. The nerds filmed "
       "everything, laughed for an hour, and put the video on the internet before he could stand up.",
       "The Brunt, face down. The chess club, not so quiet.", 0, photoHumiliated, true},
      {"story/journal2.png", intro, "THE WHOLE WORLD LAUGHS AT THE BRUNT",
       "The nerds' video tops every chart on the planet.",
       "Three million views in one night. From Road 66 to Montreal and Paris, nerds share the clip of the fall "
       "and laugh at the big man. 'Best day of our lives,' says the chess club. The Brunt has not been seen since "
       "and did not answer our calls.",
       "The clip everybody is watching.", 1, photoViral, false},
      {"story/journal3.png", intro, "THE BRUNT VANISHES",
       "Seen running through the desert at dawn, faster than a taxi.",
       "A taxi driver says he was overtaken on Road 66 by a giant in a red vest who ran faster than his "
       "cab and shouted the names of nerds. Others saw him smash a wall with one shoulder. Is The Brunt "
       "training for something? Nerds, be warned.",
       "Faster than my taxi, says the driver.", 0, photoTraining, false},
      {"story/journal4.png", intro, "THE BRUNT SWEARS REVENGE!",
       "Road 66, Montreal, Paris: no wall will stop him.",
       "In a letter to this paper The Brunt writes: 'They laughed. Now they run. I will smash every wall they "
       "hide behind: Road 66 first, then Montreal, then Paris.' Nerds everywhere are advised to stay indoors "
       "and keep away from the road.",
       "The Brunt makes his promise.", 1, photoOath, true},
      {"story/journalFin.png", ending, "PARIS FALLS: THE REVENGE IS COMPLETE!",
       "The last wall breaks under the tower.",
       "Road 66 first, then Montreal, and this morning the last wall of Paris, at full speed. The nerds who "
       "laughed at him are hiding under their desks on both sides of the ocean. 'Now we are even,' he said, "
       "before eating a croissant in one bite.",
       "Paris, this morning. Not a wall left.", 1, photoParisFalls, true},
      {"story/newspaper_end.png", ending, "NERDS SAY SORRY",
       "The chess club deletes its video and bakes a cake.",
       "The chess club that filmed the fall has deleted its video and brought The Brunt an apology and a very "
       "large cake. He accepted both. 'No more laughing,' said the club's captain, still shaking. The Brunt "
       "says he will keep running, just in case.",
       "The apology, bowing low.", 0, photoSorry, false},
      {"story/newspaper_thanks.png", ending, "THANKS FOR PLAYING!",
       "The endless road is open: how far can you go?",
       "The Brunt thanks every reader who ran with him. The road does not end here: from the Montreal "
       "postcard the endless course waits, with a wall every 400 metres. The shop is still open, and the "
       "arcade too.",
       "The Brunt and friends say goodbye.", 1, photoWave, false},
  };
  // Each painter gets its own copy of the page, text and photo function included, because the
  // array ends with this function.
  for (const StoryPage& pg : pages) {
    list.image(pg.file, static_cast<int>(kW), static_cast<int>(kH),
               [pg](cairo_t* cr, const Frame& f) { storyPage(cr, pg, f.seed); });
  }
  // The credits hold their own text, so this painter captures nothing.
  list.image("story/credit.png", static_cast<int>(kW), static_cast<int>(kH),
             [](cairo_t* cr, const Frame& f) { creditsPage(cr, f.seed); });
}

}  // namespace brunt::artgen
