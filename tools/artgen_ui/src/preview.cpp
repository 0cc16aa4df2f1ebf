#include "preview.hpp"

#include <cairo.h>

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "paint_kit.hpp"
#include "png_io.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;

// Paints the light ground first, then collects the dark squares into one path and fills them
// together. A square is dark when its column plus row is even: with step 8, the one at (8, 0) sums
// to 1 and stays light, the one at (8, 8) sums to 2 and turns dark.
void checker(cairo_t* cr, double w, double h, double step) {
  colour(cr, hex(0xc8c8c8));
  cairo_paint(cr);
  cairo_new_path(cr);
  for (double y = 0; y < h; y += step)
    for (double x = 0; x < w; x += step)
      if ((static_cast<int>(x / step) + static_cast<int>(y / step)) % 2 == 0) cairo_rectangle(cr, x, y, step, step);
  colour(cr, hex(0xa8a8a8));
  cairo_fill(cr);
}

// Pictures of the asset folder, loaded once.
class Pictures {
 public:
  explicit Pictures(std::filesystem::path root) : root_(std::move(root)) {}
  // Failed loads are stored as nullptr, which cairo_surface_destroy ignores, so the loop needs no
  // test.
  ~Pictures() {
    for (auto& [k, s] : cache_) cairo_surface_destroy(s);
  }
  // The returned surface belongs to the cache, so callers must not destroy it. It is nullptr when
  // the file can't be read; that result is cached too, so a missing picture is reported once
  // however often it is drawn.
  cairo_surface_t* get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer. The error surface still has to be destroyed.
    cairo_surface_t* s = cairo_image_surface_create_from_png((root_ / path).string().c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::cerr << "preview: cannot read " << path << "\n";
      cairo_surface_destroy(s);
      s = nullptr;
    }
    cache_[path] = s;
    return s;
  }
  // Draws the picture with its top-left at (x, y), w x h units (0: its own size / scale).
  void draw(cairo_t* cr, const std::string& path, double x, double y, double w = 0, double h = 0, double scale = 1,
            double alpha = 1) {
    cairo_surface_t* s = get(path);
    if (!s) return;
    const double iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
    // Width and height fall back separately: giving only w keeps the height at ih / scale, so the
    // picture is stretched rather than kept in proportion.
    if (w <= 0) w = iw / scale;
    if (h <= 0) h = ih / scale;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // After this scale one unit is one image pixel, so the source can sit at 0, 0. A picture 300
    // pixels wide drawn with w = 150 gets a factor of 0.5.
    cairo_scale(cr, w / iw, h / ih);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  // Moves the origin to the centre before turning, so the picture rotates about its own middle; y
  // points down, so positive degrees turn it clockwise. Pass real sizes: with w and h at 0 the
  // half-size offsets vanish and draw puts the top-left corner, not the middle, at (cx, cy).
  void centred(cairo_t* cr, const std::string& path, double cx, double cy, double w, double h, double turnDeg = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turnDeg * 3.14159265358979 / 180);
    draw(cr, path, -w / 2, -h / 2, w, h);
    cairo_restore(cr);
  }
  // One frame of a sheet, its cell given in file pixels.
  void frame(cairo_t* cr, const std::string& path, int n, int cellW, int cellH, double x, double y, double w, double h) {
    cairo_surface_t* s = get(path);
    if (!s) return;
    // The sheet has to be at least one cell wide, because cols is the divisor on the next line.
    const int cols = cairo_image_surface_get_width(s) / cellW;
    // Frames count from 1 and run row by row. In a sheet of 3 columns, n = 7 gives col 6 % 3 = 0
    // and row 6 / 3 = 2.
    const int col = (n - 1) % cols, row = (n - 1) / cols;
    cairo_save(cr);
    // The clip is set before the scale, so it is in screen units. Without it the paint below would
    // show the neighbouring cells as well.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / cellW, h / cellH);
    // Slides the whole sheet left and up until the wanted cell starts at the origin: col 2 of
    // 81-pixel cells shifts it by -162.
    cairo_set_source_surface(cr, s, -col * cellW, -row * cellH);
    cairo_paint(cr);
    cairo_restore(cr);
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, cairo_surface_t*> cache_;
};

// Carries the two Cairo objects from openScreen to closeScreen, which releases both. It has no
// destructor, so every opened screen must be closed.
struct Screen {
  cairo_surface_t* surface;
  cairo_t* cr;
};

// A 700 x 384 screen (the 512 x 384 content area with the wide margins), drawn at 2x.
Screen openScreen() {
  Screen s;
  s.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1400, 768);
  s.cr = cairo_create(s.surface);
  prepare(s.cr);
  // The scale comes before the shift, so the 94 is counted in units and moves the origin by 188
  // pixels. The right edge at x = 606 then lands on pixel 2 * (606 + 94) = 1400.
  cairo_scale(s.cr, 2, 2);
  cairo_translate(s.cr, 94, 0);  // content x 0 sits 94 units in: origin x = -94
  colour(s.cr, hex(0x202020));
  cairo_paint(s.cr);
  return s;
}

// Draws in content coordinates, so the transform set by openScreen must still be in force: a
// screen has to match each cairo_save with a cairo_restore before it gets here. The outline goes
// on last and lies over everything else. The surface has its own reference and outlives the
// context until it is written.
void closeScreen(Screen& s, const std::filesystem::path& file) {
  // the content area's edges, so the margins can be told apart
  cairo_new_path(s.cr);
  cairo_rectangle(s.cr, 0, 0, 512, 384);
  colour(s.cr, hex(0xff00ff), 0.5);
  cairo_set_line_width(s.cr, 0.6);
  cairo_stroke(s.cr);
  cairo_destroy(s.cr);
  writePng(s.surface, file);
  cairo_surface_destroy(s.surface);
}

// Takes the top of the line and adds 0.93 of the size to get the y that text() is given: size 20
// at yTop 22.5 gives 41.1.
void label(cairo_t* cr, Font f, double size, Rgb c, double x, double yTop, const std::string& t) {
  TextStyle s{f, size, c};
  text(cr, s, x, yTop + size * 0.93, t);
}

// The results panel as it comes down over a finished run.
void resultsScreen(Pictures& p, const std::filesystem::path& out, const std::string& page, bool money, bool win,
                   const std::string& name, bool numbers = true) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  colour(cr, hex(0x8fd0f0));
  cairo_paint(cr);
  // Everything on the panel is an offset from this point, so a win moves the page, numbers and
  // buttons up together by 30 units. The page offsets of 175 and 146.5 centre a 350 x 293 picture
  // on it.
  const double ox = 256, oy = win ? 170 : 200;
  p.draw(cr, page, ox - 175, oy - 146.5);
  // Switching numbers off also drops the shop button, but leaves the retry button and the one to
  // its right. The two money lines depend on their own flag alone.
  if (numbers) label(cr, Font::FrancoisOne, 22, pal::ink, ox + 95, oy - 53, "1234 m");
  if (numbers) label(cr, Font::FrancoisOne, 22, pal::ink, ox + 95, oy - 13, "25678");
  if (money) {
    label(cr, Font::FrancoisOne, 22, pal::ink, ox + 95, oy + 25, "312 US");
    label(cr, Font::FrancoisOne, 22, pal::ink, ox + 95, oy + 90, "4410 US");
  }
  if (numbers) p.centred(cr, "interface/journal/btShop.png", ox - 100, oy + 100, 55, 25);
  p.centred(cr, "interface/journal/btRetry.png", ox - 40, oy + 100, 55, 25);
  p.centred(cr, win ? "interface/journal/bt_next.png" : "interface/journal/btMenu.png", ox + 20, oy + 100, 55, 25);
  closeScreen(s, out / name);
}

// These have to agree with the 94-unit shift in openScreen, or whatever is anchored to a screen
// edge will drift from it.
constexpr double L = -94, R = 512 + 94;  // screen edges on a wide screen

void hudScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  colour(cr, hex(0x8fd0f0));
  cairo_paint(cr);
  cairo_rectangle(cr, L, 300, R - L, 84);
  colour(cr, hex(0x777777));
  cairo_fill(cr);
  const double cx = 256;
  p.draw(cr, "interface/tntActif.png", L + 25 - 14, 105 - 14.5);
  p.draw(cr, "interface/boostActif.png", L + 60 - 14, 105 - 14.5);
  // Each liquid is drawn before its bar, so the bar's frame lies on top. The liquid is stretched
  // to a given size, while the bar keeps its own.
  p.draw(cr, "interface/lifebar/vieLiquid.png", L + 60, 384 - 33.5, 90, 13);
  p.draw(cr, "interface/lifebar/barreVie_2.png", L + 60, 384 - 35);
  p.draw(cr, "interface/dashbar/dashLiquid.png", L + 33, 384 - 62.5, 70, 27);
  p.draw(cr, "interface/dashbar/barreDash_2.png", L + 33, 384 - 62.5);
  // The round buttons go down first because x_bt shares its centre with bt_jump and must end up
  // above it.
  p.centred(cr, "interface/bt_jump.png", R - 35, 384 - 35, 60, 59);
  p.centred(cr, "interface/bt_dash.png", L + 35, 384 - 33, 60, 59);
  p.centred(cr, "interface/x_bt.png", R - 35, 384 - 35, 31, 41);
  p.centred(cr, "interface/btPause.png", R - 32, 35, 60, 60);
  // Subtracting 40.5, half of the 81-unit cell, centres the dial on (L + 45, 45).
  p.frame(cr, "interface/speedometre.png", 7, 81, 81, L + 45 - 40.5, 45 - 40.5, 81, 81);
  p.draw(cr, "interface/score.png", cx + 20, 25);
  label(cr, Font::Umbrage, 20, pal::white, cx + 82, 22.5, "1234");
  p.draw(cr, "interface/us.png", cx - 160, 25);
  label(cr, Font::Umbrage, 20, pal::white, cx - 95, 22.5, "56");
  p.frame(cr, "interface/midlevel_1.png", 1, 204, 46, cx - 102, 192 - 75 - 23, 204, 46);
  p.draw(cr, "interface/trajet.png", cx - 160, 60);
  p.centred(cr, "interface/flag.png", cx - 160 + 120, 60 + 15 - 12, 16, 20);
  p.centred(cr, "interface/bruntHead.png", cx - 160 + 200, 60 + 15, 37, 43);
  closeScreen(s, out / "hud.png");
}

// (x, y) is the wallet's top-left corner. The callers pass L and 384 - 76, which puts it in the
// lower left of the screen.
void walletAt(Pictures& p, cairo_t* cr, double x, double y) {
  p.draw(cr, "interface/wallet.png", x, y);
  const char* amounts[] = {"1520", "340", "75"};
  for (int i = 0; i < 3; ++i) {
    TextStyle s{Font::FrancoisOne, 14, pal::ink};
    // The rows are centred 18, 38 and 58 units below the wallet's top. Half the capital height is
    // added to go from the middle of a row to the y for its text.
    text(cr, s, x + 40, y + 18 + 20 * i + capHeight(cr, s) / 2, amounts[i]);
  }
}

void menuScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  // 700 units centred on 256 run from -94 to 606, so the wall fills both margins. Being opaque or
  // not, it must come first, as everything after is laid over it.
  p.centred(cr, "interface/menu/wall.png", 256, 192, 700, 384);
  p.draw(cr, "interface/menu/table.png", 256 - 350, 384 - 110);
  p.centred(cr, "interface/menu/map.png", 150, 105, 150, 105);
  p.centred(cr, "interface/menu/clock.png", 300, 80, 80, 80);
  p.centred(cr, "interface/menu/optionsSign.png", 420, 90, 100, 70);
  p.centred(cr, "interface/menu/computer.png", 250, 238, 130, 105);
  p.centred(cr, "interface/menu/trophy.png", 400, 243, 70, 100);
  walletAt(p, cr, L, 384 - 76);
  closeScreen(s, out / "menu.png");
}

// An empty card leaves out the postcard, its score and the run button, and endless then has no
// effect because it is only looked at inside that branch. The prompt is drawn last so that its
// window and buttons cover the map.
void mapScreen(Pictures& p, const std::filesystem::path& out, bool prompt, const std::string& card, bool endless,
               const std::string& name) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  p.centred(cr, "interface/carte/wall.png", 256, 192, 700, 384);
  p.centred(cr, "interface/carte/map.png", 256, 172, 470, 300);
  p.centred(cr, "interface/carte/markerTexas.png", 150, 190, 50, 50);
  p.centred(cr, "interface/carte/markerMontreal.png", 265, 120, 50, 50);
  p.centred(cr, "interface/carte/markerParis.png", 380, 160, 50, 50);
  walletAt(p, cr, L, 384 - 76);
  p.centred(cr, "interface/btBack.png", L + 30, 22, 56, 40);
  if (!card.empty()) {
    // The card's corner comes to (376, 234); the scores are placed from it, while the buttons are
    // placed from the screen's corner.
    const double left = R - 230, top = 384 - 150;
    p.draw(cr, card, left, top);
    TextStyle sc{Font::FrancoisOne, 25, pal::ink};
    text(cr, sc, left + 20, top + 75 + capHeight(cr, sc) / 2, "12345");
    p.centred(cr, "interface/carte/btRun.png", R - 50, 384 - 25, 80, 34);
    if (endless) {
      text(cr, sc, left + 20, top + 45 + capHeight(cr, sc) / 2, "6789");
      p.centred(cr, "interface/carte/btEndless.png", R - 60, 384 - 65, 100, 34);
    }
  }
  if (prompt) {
    p.centred(cr, "interface/carte/tutoWindow.png", 256, 192, 300, 190);
    p.centred(cr, "interface/carte/btYes.png", 256 - 70, 192 + 62, 80, 36);
    p.centred(cr, "interface/carte/btNo.png", 256 + 70, 192 + 62, 80, 36);
  }
  closeScreen(s, out / name);
}

void optionsScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  p.centred(cr, "interface/wall.png", 256, 192, 720, 384);
  p.centred(cr, "interface/btBack.png", L + 30, 30.5, 60, 61);
  p.frame(cr, "interface/volume/volume-x2.png", 8, 348, 136, 256 - 87, 40, 174, 68);
  p.centred(cr, "interface/volume/moin.png", 256 - 87 - 24, 74, 34, 34);
  p.centred(cr, "interface/volume/plus.png", 256 + 87 + 24, 74, 34, 34);
  TextStyle cap{Font::Umbrage, 20, pal::white, 1.5};
  textCentred(cr, cap, 256, 125, "Volume Control");
  p.centred(cr, "interface/bt_tutorial.png", 256, 185, 95, 30);
  textCentred(cr, cap, 256, 215, "Replay the tutorial");
  p.centred(cr, "interface/btNewspaper.png", 256, 270, 95, 30);
  textCentred(cr, cap, 256, 300, "Look all newspapers");
  closeScreen(s, out / "options.png");
}

void shopScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  p.centred(cr, "interface/shop/wall.png", 256, 192, 700, 384);
  // Panel corner, (21, 25). The column and row values below are cell centres measured from it.
  const double px0 = 256 - 235, py0 = 150 - 125;
  p.draw(cr, "interface/shop/panel.png", px0, py0);
  const char* keys[] = {"speedLimit_2", "lifeLimit_4", "dashLimit_0", "multiplier_1", "startSpeed_3", "hitSpeed_1"};
  const double colX[] = {58, 138, 218, 298}, rowY[] = {60, 130, 200};
  // The six keys fill the two left columns in pairs: i = 3 goes to column 3 % 2 = 1 and row 3 / 2
  // = 1. The other two columns are placed one by one afterwards.
  for (int i = 0; i < 6; ++i)
    p.centred(cr, std::string("interface/shop/") + keys[i] + "-x2.png", px0 + colX[i % 2], py0 + rowY[i / 2], 70, 60);
  p.centred(cr, "interface/shop/dynamite_1-x2.png", px0 + colX[2], py0 + rowY[0], 70, 60);
  p.centred(cr, "interface/shop/boost_0-x2.png", px0 + colX[2], py0 + rowY[1], 70, 60);
  p.centred(cr, "interface/shop/miniGame02_0-x2.png", px0 + colX[3], py0 + rowY[0], 70, 60);
  p.centred(cr, "interface/shop/miniGame01_1-x2.png", px0 + colX[3], py0 + rowY[1], 70, 60);
  // Ten units larger each way than the 70 x 60 item beneath, so it shows 5 units all round.
  p.centred(cr, "interface/shop/selection.png", px0 + colX[0], py0 + rowY[0], 80, 70);
  TextStyle t{Font::Umbrage, 14, pal::ink};
  textCentred(cr, t, px0 + 400, py0 + 24, "Brunt'o'Speed");
  TextStyle d{Font::FrancoisOne, 14, pal::ink};
  paragraph(cr, d, {px0 + 345, py0 + 50, 110, 76}, "Increase the maximum speed of The Brunt", 16);
  p.centred(cr, "interface/shop/btBuy.png", px0 + 400, py0 + 185, 120, 90);
  const char* prices[] = {"400", "0", "0"};
  for (int i = 0; i < 3; ++i) {
    TextStyle pr{Font::Umbrage, 16, pal::ink};
    text(cr, pr, px0 + 340 + 44, py0 + 140 + 36 + 18 * i + capHeight(cr, pr) / 2, prices[i]);
  }
  walletAt(p, cr, L, 384 - 76);
  p.centred(cr, "interface/shop/btMenu.png", R - 150, 384 - 40, 80, 34);
  p.centred(cr, "interface/shop/btReplay.png", R - 55, 384 - 40, 90, 34);
  closeScreen(s, out / "shop.png");
}

void achievementScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  p.centred(cr, "interface/achievement/wall.png", 256, 192, 700, 384);
  const char* top[] = {"trophyNerds", "trophyCar", "trophyUnknow", "trophyTrajet"};
  const char* bottom[] = {"trophyWack", "trophyBruntFall", "trophyCoins", "trophyBrunt"};
  for (int row = 0; row < 2; ++row) {
    const double shelfY = row == 0 ? 146 : 264;
    p.draw(cr, "interface/achievement/shelf.png", 36, shelfY);
    for (int i = 0; i < 4; ++i) {
      const std::string f = std::string("interface/achievement/") + (row == 0 ? top[i] : bottom[i]) + ".png";
      // Drawn at its own size from 100 units above the shelf's top, so a picture 100 units high
      // stands exactly on the shelf.
      p.draw(cr, f, 52 + 110 * i, shelfY - 100);
    }
  }
  p.centred(cr, "interface/achievement/plaque.png", 256, 335, 430, 86);
  TextStyle n{Font::Umbrage, 20, pal::ink};
  text(cr, n, 62, 318, "Angry Nerds");
  TextStyle d{Font::FrancoisOne, 15, pal::ink};
  text(cr, d, 62, 340, "Ram into 2 000 nerds");
  text(cr, d, 62, 360, "734/2000");
  p.centred(cr, "interface/btBack.png", L + 30, 30.5, 60, 61);
  closeScreen(s, out / "achievements.png");
}

// Stacks the first n pages on one centre, each over the one before, so page n is on top and the
// tilts let corners of earlier ones show. pages and tilts run in parallel and both need at least n
// entries.
void storyScreen(Pictures& p, const std::filesystem::path& out, const char* const* pages, const double* tilts, int n,
                 const std::string& name) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
  colour(cr, hex(0x2b2530));
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) p.centred(cr, pages[i], 256, 172, 350, 293, tilts[i]);
  closeScreen(s, out / name);
}

// Several pictures side by side at their "-x2" size scaled to `cellW` wide.
void grid(Pictures& p, const std::filesystem::path& out, const std::vector<std::string>& files, int columns, double cellW,
          double cellH, const std::string& name) {
  // Rounds up so that a part-filled last row gets its space: 38 files in 8 columns give (38 + 7) /
  // 8 = 5 rows.
  const int rows = static_cast<int>((files.size() + columns - 1) / columns);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(columns * cellW),
                                                        static_cast<int>(rows * cellH));
  cairo_t* cr = cairo_create(surface);
  checker(cr, columns * cellW, rows * cellH, 8);
  for (size_t i = 0; i < files.size(); ++i) {
    cairo_surface_t* img = p.get(files[i]);
    // The cell stays empty but keeps its place, as positions come from i and not from a count of
    // drawn pictures.
    if (!img) continue;
    const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
    // The smaller ratio keeps the proportions and fits both sides, with 2 units free at each edge.
    // A 700 x 400 picture in a 370 x 210 cell gets min(366 / 700, 206 / 400) = 0.515. Small
    // pictures are enlarged by the same rule.
    const double k = std::min((cellW - 4) / iw, (cellH - 4) / ih);
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    p.draw(cr, files[i], col * cellW + 2, row * cellH + 2, iw * k, ih * k);
  }
  cairo_destroy(cr);
  writePng(surface, out / name);
  cairo_surface_destroy(surface);
}

// Three separate screens, each opened and closed in its own block so that the names s, cr and t
// can be reused.
void minigameScreens(Pictures& p, const std::filesystem::path& out) {
  {
    Screen s = openScreen();
    cairo_t* cr = s.cr;
    colour(cr, hex(0x1b1726));
    cairo_paint(cr);
    p.centred(cr, "interface/minigame.png", 256, 192, 579, 368);
    TextStyle t{Font::PixelSix, 24, pal::white};
    text(cr, t, 80, 110, "Duru'r'Azir ........");
    text(cr, t, 330, 110, "1200 pts");
    p.centred(cr, "interface/playMinigame.png", 190, 135, 138, 32);
    text(cr, t, 80, 200, "---------");
    text(cr, t, 330, 200, "0 pts");
    p.centred(cr, "interface/btBack.png", L + 30, 30.5, 60, 61);
    closeScreen(s, out / "minigame_menu.png");
  }
  {
    Screen s = openScreen();
    cairo_t* cr = s.cr;
    p.centred(cr, "minigame/wacknerd/gameBg.png", 256, 212, 512, 384);
    p.centred(cr, "minigame/wacknerd/backScreen.png", 256, 192, 512, 384);
    const double at[9][2] = {{103, 120}, {73, 210}, {147, 270}, {250, 120}, {236, 195},
                             {430, 120}, {384, 188}, {428, 263}, {287, 255}};
    // Only three of the nine places are filled. The file number is the index plus one, so places
    // 0, 4 and 7 show nerd_1, nerd_5 and nerd_8.
    for (int i : {0, 4, 7}) p.centred(cr, "minigame/wacknerd/nerd_" + std::to_string(i + 1) + ".png", at[i][0], at[i][1], 70, 107);
    cairo_rectangle(cr, L, 0, R - L, 50);
    colour(cr, pal::ink);
    cairo_fill(cr);
    TextStyle t{Font::PixelSix, 30, pal::white};
    text(cr, t, 20, 38, "score: 1500");
    text(cr, t, 280, 38, "TIME: 17");
    p.draw(cr, "minigame/bruntfall/arcadeBorder.png", -128, 0);
    cairo_save(cr);
    // Draws the right-hand border as a mirror image of the left one. The flip makes x run
    // leftwards from 640, which is as far beyond 512 as the left border's start is before 0. The
    // restore is needed before anything else is placed.
    cairo_translate(cr, 640, 0);
    cairo_scale(cr, -1, 1);
    p.draw(cr, "minigame/bruntfall/arcadeBorder.png", 0, 0);
    cairo_restore(cr);
    p.centred(cr, "interface/btPause.png", R - 32, 30, 61, 60);
    closeScreen(s, out / "wacknerd.png");
  }
  {
    Screen s = openScreen();
    cairo_t* cr = s.cr;
    p.draw(cr, "minigame/bruntfall/background.png", 0, 0);
    p.draw(cr, "minigame/bruntfall/wall.png", 0, 212);
    p.draw(cr, "minigame/bruntfall/ground.png", 0, 329);
    p.frame(cr, "minigame/bruntfall/spriteBrunt8bit3-x2.png", 3, 120, 158, 226, 252, 60, 79);
    p.centred(cr, "minigame/bruntfall/screen.png", 120, 90, 40, 42, 20);
    p.centred(cr, "minigame/bruntfall/car.png", 380, 120, 200, 111, 90);
    p.centred(cr, "minigame/bruntfall/nerd_1.png", 200, 160, 60, 86, 30);
    p.frame(cr, "minigame/bruntfall/coinSheet-x2.png", 1, 60, 74, 300, 182, 30, 37);
    p.centred(cr, "minigame/bruntfall/heartUpgrade.png", 60, 200, 30, 24);
    p.centred(cr, "minigame/bruntfall/score.png", 256, 14, 68, 12);
    TextStyle t{Font::PixelSix, 25, pal::white};
    textCentred(cr, t, 256, 34, "4200");
    p.draw(cr, "minigame/bruntfall/life_03.png", 10, 10);
    p.draw(cr, "minigame/bruntfall/arcadeBorder.png", -128, 0);
    cairo_save(cr);
    cairo_translate(cr, 640, 0);
    cairo_scale(cr, -1, 1);
    p.draw(cr, "minigame/bruntfall/arcadeBorder.png", 0, 0);
    cairo_restore(cr);
    p.centred(cr, "minigame/bruntfall/leftx.png", L + 40, 384 - 30, 70, 50);
    // Moves to the button's centre before flipping, so the picture is mirrored in place; flipping
    // first would send it to the other side of the origin.
    cairo_save(cr);
    cairo_translate(cr, L + 120, 384 - 30);
    cairo_scale(cr, -1, 1);
    p.centred(cr, "minigame/bruntfall/leftx.png", 0, 0, 70, 50);
    cairo_restore(cr);
    // The size is given before the quarter turn, so on the screen this one is 50 wide and 70 high.
    p.centred(cr, "minigame/bruntfall/leftx.png", 512 - 40, 384 - 30, 70, 50, 90);
    p.centred(cr, "minigame/bruntfall/bt_pause.png", R - 28, 28, 46, 46);
    p.centred(cr, "minigame/bruntfall/gameover.png", 256, 170, 269, 29);
    p.centred(cr, "minigame/bruntfall/quit.png", 200, 205, 85, 19);
    p.centred(cr, "minigame/bruntfall/replay.png", 320, 205, 123, 19);
    closeScreen(s, out / "bruntfall.png");
  }
}

}  // namespace

// Creates the output folder with any missing parents, then writes every picture in turn. The
// result is 0 whenever it returns: unreadable pictures only leave gaps and a message, and write
// errors leave as exceptions.
int writePreviews(const std::filesystem::path& assets, const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  Pictures p(assets);
  hudScreen(p, out);
  menuScreen(p, out);
  mapScreen(p, out, true, "", false, "map_prompt.png");
  mapScreen(p, out, false, "interface/postCard66.png", false, "map_road66.png");
  mapScreen(p, out, false, "interface/postCardMontreal_2.png", true, "map_montreal2.png");
  optionsScreen(p, out);
  shopScreen(p, out);
  achievementScreen(p, out);
  minigameScreens(p, out);
  const char* story[] = {"story/journal1.png", "story/journal2.png", "story/journal3.png", "story/journal4.png",
                         "story/journalFin.png", "story/newspaper_end.png", "story/credit.png",
                         "story/newspaper_thanks.png"};
  const double tilts[] = {-10, 5, -3, 0, -10, -5, 0, 5};
  // Each file adds one page to the pile: story_1 shows the first alone and story_8 shows all
  // eight. Both arrays must keep eight entries in the same order.
  for (int i = 0; i < 8; ++i)
    storyScreen(p, out, story, tilts, i + 1, "story_" + std::to_string(i + 1) + ".png");
  grid(p, out, {"tutorial/pannel_1-x2.png", "tutorial/pannel_2-x2.png", "tutorial/pannel_3-x2.png",
                "tutorial/pannel_4-x2.png", "tutorial/pannel_5-x2.png", "tutorial/pannel_6-x2.png",
                "tutorial/pannel_7-x2.png", "tutorial/pannel_8-x2.png", "tutorial/pannel_9-x2.png"},
       3, 370, 210, "tutorial_panels.png");
  grid(p, out, {"tutorial/scratchRun-x2.png", "tutorial/scratchJump-x2.png", "tutorial/scratchDash-x2.png",
                "tutorial/arrow-x2.png"}, 1, 1400, 300, "tutorial_sheets.png");
  const char* parts[] = {"interface/bt_jump", "interface/bt_dash", "interface/x_bt", "interface/btPause",
                         "interface/btPlay", "interface/btBack", "interface/tntActif", "interface/boostActif",
                         "interface/flag", "interface/bruntHead", "interface/carte/markerTexas",
                         "interface/carte/markerMontreal", "interface/carte/markerParis", "interface/wallet",
                         "interface/score", "interface/us", "interface/can", "interface/eur", "interface/distance",
                         "interface/carte/btRun", "interface/carte/btEndless", "interface/carte/btYes",
                         "interface/carte/btNo", "interface/journal/btRetry", "interface/journal/btShop",
                         "interface/journal/btMenu", "interface/journal/bt_next", "interface/volume/moin",
                         "interface/volume/plus", "interface/bt_tutorial", "interface/btNewspaper",
                         "interface/playMinigame", "minigame/bruntfall/leftx", "minigame/bruntfall/bt_pause",
                         "minigame/bruntfall/bt_quit", "minigame/bruntfall/bt_resume",
                         "interface/lifebar/barreVie_4", "interface/dashbar/barreDash_5"};
  std::vector<std::string> partFiles;
  // The list holds bare stems, so the suffix and extension are added here.
  for (const char* f : parts) partFiles.push_back(std::string(f) + "-x2.png");
  grid(p, out, partFiles, 8, 175, 130, "parts.png");
  grid(p, out, {"interface/loading.png", "interface/boom.png", "interface/menu/wall.png", "interface/carte/wall.png",
                "interface/wall.png", "interface/shop/wall.png", "interface/achievement/wall.png",
                "interface/menu/table.png"},
       2, 700, 384, "backdrops.png");
  std::vector<std::string> pages;
  // Swaps the last four characters, ".png", for the larger variant's ending: "story/journal1.png"
  // becomes "story/journal1-x2.png".
  for (const char* f : story) pages.push_back(std::string(f).replace(std::string(f).size() - 4, 4, "-x2.png"));
  grid(p, out, {pages.begin(), pages.begin() + 4}, 2, 700, 586, "story_grid_a.png");
  grid(p, out, {pages.begin() + 4, pages.end()}, 2, 700, 586, "story_grid_b.png");
  resultsScreen(p, out, "interface/journal/newspaper_wins_road66.png", true, true, "results_win66.png");
  resultsScreen(p, out, "interface/journal/newspaper_fails_montreal.png", true, false, "results_failMontreal.png");
  resultsScreen(p, out, "interface/journal/newspaper_fails_endless.png", false, false, "results_failEndless.png");
  resultsScreen(p, out, "interface/journal/newspaper_wins_tutorial.png", false, true, "results_tutorial.png", false);
  return 0;
}

// Returns 1 with a message if the input can't be read and 0 once the output is written. The factor
// has to be above zero for the result to have a size.
int writeZoom(const std::filesystem::path& in, double factor, const std::filesystem::path& out) {
  cairo_surface_t* src = cairo_image_surface_create_from_png(in.string().c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "cannot read " << in.string() << "\n";
    cairo_surface_destroy(src);
    return 1;
  }
  // Rounds up so a fractional last pixel still has room: 33 pixels at 1.5 make 49.5, stored as 50.
  const int w = static_cast<int>(std::ceil(cairo_image_surface_get_width(src) * factor));
  const int h = static_cast<int>(std::ceil(cairo_image_surface_get_height(src) * factor));
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(dst);
  // Drawn before the scale is applied, so the squares stay 8 output pixels wide at any factor.
  checker(cr, w, h, 8);
  cairo_scale(cr, factor, factor);
  cairo_set_source_surface(cr, src, 0, 0);
  // The filter belongs to the current source, so it must follow the call that sets it. Nearest
  // keeps source pixels as hard-edged blocks instead of blending them.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  writePng(dst, out);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return 0;
}

}  // namespace brunt::artgen
