#include "preview.hpp"

#include <cairo.h>

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "paint_kit.hpp"
#include "png_io.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;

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
  ~Pictures() {
    for (auto& [k, s] : cache_) cairo_surface_destroy(s);
  }
  cairo_surface_t* get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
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
    if (w <= 0) w = iw / scale;
    if (h <= 0) h = ih / scale;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / iw, h / ih);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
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
    const int cols = cairo_image_surface_get_width(s) / cellW;
    const int col = (n - 1) % cols, row = (n - 1) / cols;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / cellW, h / cellH);
    cairo_set_source_surface(cr, s, -col * cellW, -row * cellH);
    cairo_paint(cr);
    cairo_restore(cr);
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, cairo_surface_t*> cache_;
};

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
  cairo_scale(s.cr, 2, 2);
  cairo_translate(s.cr, 94, 0);  // content x 0 sits 94 units in: origin x = -94
  colour(s.cr, hex(0x202020));
  cairo_paint(s.cr);
  return s;
}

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
  const double ox = 256, oy = win ? 170 : 200;
  p.draw(cr, page, ox - 175, oy - 146.5);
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
  p.draw(cr, "interface/lifebar/vieLiquid.png", L + 60, 384 - 33.5, 90, 13);
  p.draw(cr, "interface/lifebar/barreVie_2.png", L + 60, 384 - 35);
  p.draw(cr, "interface/dashbar/dashLiquid.png", L + 33, 384 - 62.5, 70, 27);
  p.draw(cr, "interface/dashbar/barreDash_2.png", L + 33, 384 - 62.5);
  p.centred(cr, "interface/bt_jump.png", R - 35, 384 - 35, 60, 59);
  p.centred(cr, "interface/bt_dash.png", L + 35, 384 - 33, 60, 59);
  p.centred(cr, "interface/x_bt.png", R - 35, 384 - 35, 31, 41);
  p.centred(cr, "interface/btPause.png", R - 32, 35, 60, 60);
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

void walletAt(Pictures& p, cairo_t* cr, double x, double y) {
  p.draw(cr, "interface/wallet.png", x, y);
  const char* amounts[] = {"1520", "340", "75"};
  for (int i = 0; i < 3; ++i) {
    TextStyle s{Font::FrancoisOne, 14, pal::ink};
    text(cr, s, x + 40, y + 18 + 20 * i + capHeight(cr, s) / 2, amounts[i]);
  }
}

void menuScreen(Pictures& p, const std::filesystem::path& out) {
  Screen s = openScreen();
  cairo_t* cr = s.cr;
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
  p.centred(cr, "interface/wall.png", 256, 192, 675, 384);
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

}  // namespace

int writePreviews(const std::filesystem::path& assets, const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  Pictures p(assets);
  hudScreen(p, out);
  menuScreen(p, out);
  mapScreen(p, out, true, "", false, "map_prompt.png");
  mapScreen(p, out, false, "interface/postCard66.png", false, "map_road66.png");
  mapScreen(p, out, false, "interface/postCardMontreal_2.png", true, "map_montreal2.png");
  optionsScreen(p, out);
  resultsScreen(p, out, "interface/journal/newspaper_wins_road66.png", true, true, "results_win66.png");
  resultsScreen(p, out, "interface/journal/newspaper_fails_montreal.png", true, false, "results_failMontreal.png");
  resultsScreen(p, out, "interface/journal/newspaper_fails_endless.png", false, false, "results_failEndless.png");
  resultsScreen(p, out, "interface/journal/newspaper_wins_tutorial.png", false, true, "results_tutorial.png", false);
  return 0;
}

int writeZoom(const std::filesystem::path& in, double factor, const std::filesystem::path& out) {
  cairo_surface_t* src = cairo_image_surface_create_from_png(in.string().c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "cannot read " << in.string() << "\n";
    cairo_surface_destroy(src);
    return 1;
  }
  const int w = static_cast<int>(std::ceil(cairo_image_surface_get_width(src) * factor));
  const int h = static_cast<int>(std::ceil(cairo_image_surface_get_height(src) * factor));
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(dst);
  checker(cr, w, h, 8);
  cairo_scale(cr, factor, factor);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  writePng(dst, out);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return 0;
}

}  // namespace brunt::artgen
