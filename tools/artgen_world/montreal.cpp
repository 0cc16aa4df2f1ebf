// Montreal: brick and autumn. A cool autumn sky, a skyline of towers round a wooded hill,
// a long brick wall with maples behind it, rows of brick houses with their outside stairs,
// and the pavement tiles.
#include <cmath>
#include <numbers>
#include <string>

#include "asset.hpp"
#include "city_facades.hpp"
#include "facade.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"
#include "textures.hpp"

namespace brunt::artgen {
namespace {

const Rgb kMaples[] = {hex(0xE67E22), hex(0xC0392B), hex(0xF1C40F), hex(0xD35400), hex(0xA93226)};

void drawSky(cairo_t* cr) {
  fillVerticalGradient(cr, 0, 0, 720, 384, {{0.0, hex(0x6C9BC8)}, {0.55, hex(0xB9D0E2)}, {0.85, hex(0xF6D7B0)}, {1.0, hex(0xF0B98A)}});
  Prng rnd = Prng::forName("skyMontreal");
  for (int i = 0; i < 6; ++i) {
    const double x = 30 + i * 125 + rnd.range(-20, 20), y = 40 + rnd.range(0, 130), w = rnd.range(60, 110);
    Style st = toon(hex(0xFBFCFC), hex(0xD6DEE8), 2.0);
    st.shadeOffset = {0, -5};
    paintMerged(cr, [&](cairo_t* c) {
      pathRoundRect(c, x - w / 2, y, w, 14, 7);
      pathEllipse(c, x - w * 0.15, y, w * 0.24, 13);
      pathEllipse(c, x + w * 0.15, y - 3, w * 0.2, 15);
    }, st);
  }
  // Geese heading south.
  for (int i = 0; i < 5; ++i) {
    const Pt b{420.0 + i * 14, 90.0 + std::abs(i - 2) * 8};
    strokeLine(cr, {{b.x - 6, b.y}, {b.x - 2, b.y - 3}, {b.x, b.y}, {b.x + 2, b.y - 3}, {b.x + 6, b.y}}, hex(0x34495E), 1.8);
  }
}

// Both skyline tiles start and end on the same low roofs, so they join in any order.
void drawSkyline(cairo_t* cr, int tile, double h) {
  const double w = 639;
  Prng rnd = Prng::forName("skylineMontreal", static_cast<std::uint64_t>(tile));
  const Rgb far = hex(0x8FA6BE), nearC = hex(0x6F87A3);
  if (tile == 1) {
    // The wooded hill with its autumn trees.
    std::vector<Pt> hill{{150, h}, {190, h - 80}, {260, h - 120}, {330, h - 130}, {400, h - 110}, {470, h - 70}, {510, h}};
    paint(cr, [&](cairo_t* c) { pathSmooth(c, hill, 0.5); }, toon(hex(0x7D8F5A), 2.4));
    Saved s(cr);
    pathSmooth(cr, hill, 0.5);
    cairo_clip(cr);
    for (int i = 0; i < 60; ++i) {
      const Pt p{rnd.range(160, 500), rnd.range(h - 130, h)};
      fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, p.x, p.y, 9, 7); }, kMaples[i % 5]);
    }
  }
  // Towers, kept away from the edges.
  struct Tower {
    double x, w, top;
  };
  const std::vector<Tower> towers = tile == 1
      ? std::vector<Tower>{{60, 40, 90}, {110, 30, 60}, {520, 44, 70}, {572, 26, 110}}
      : std::vector<Tower>{{50, 36, 80}, {100, 52, 20}, {170, 34, 60}, {250, 60, 36}, {330, 30, 90}, {380, 46, 48},
                           {450, 40, 8}, {510, 56, 64}, {580, 30, 100}};
  for (const Tower& t : towers) {
    paint(cr, [&](cairo_t* c) { pathRect(c, t.x, t.top, t.w, h - t.top); }, toon(far, 2.4));
    for (double y = t.top + 8; y < h - 6; y += 10)
      for (double x = t.x + 5; x < t.x + t.w - 5; x += 8)
        if (rnd.chance(0.5)) fillOnly(cr, [&](cairo_t* c) { pathRect(c, x, y, 4, 5); }, hex(0xC7D6E4));
    if (t.top < 30) {
      strokeLine(cr, {{t.x + t.w / 2, t.top}, {t.x + t.w / 2, t.top - 16}}, kInk, 2.0);
      fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, t.x + t.w / 2, t.top - 17, 2.2, 2.2); }, hex(0xE74C3C));
    }
  }
  // A band of low roofs along the bottom, the same at both edges.
  std::vector<Pt> roofs{{0, h}};
  for (double x = 0; x <= w; x += 32) {
    const double y = h - 26 - 8 * std::sin(x / w * 2 * std::numbers::pi * 4);
    roofs.push_back({x, y});
    roofs.push_back({x + 32, y});
  }
  roofs.push_back({w, h});
  paint(cr, [&](cairo_t* c) { pathPoly(c, roofs); }, flat(nearC, 0));
  strokeLine(cr, std::vector<Pt>(roofs.begin() + 1, roofs.end() - 1), kInk, 2.0, false);
}

void drawWall(cairo_t* cr) {
  const double w = 506, h = 174;
  Prng rnd = Prng::forName("wallMontreal");
  // Maples behind the wall, repeating over the tile.
  wrapped(w, [&](double dx) {
    for (int i = 0; i < 5; ++i) {
      const double x = 50 + i * 101.2 + dx;
      drawTree(cr, {x, 60}, 62, kMaples[i % 5], static_cast<unsigned>(i + 1));
    }
  });
  // The brick wall: bricks that divide the tile exactly, so the courses run on.
  const Rect body{0, 36, w, h - 36};
  paintBricks(cr, body, w / 22, 12, hex(0xCDBFAE), {hex(0xA5402D), hex(0xB04A32), hex(0x963A2A), hex(0xB85A3C)}, rnd);
  strokeLine(cr, {{0, 36}, {w, 36}}, kInk, 2.4, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 28, w, 10); }, hex(0xBDB6AC));
  strokeLine(cr, {{0, 28}, {w, 28}}, kInk, 2.4, false);
  // Lamps and a poster or two, away from the edges.
  drawLamp(cr, {126, 100}, 66, hex(0x2C3E50));
  drawLamp(cr, {379, 100}, 66, hex(0x2C3E50));
  paint(cr, [](cairo_t* c) { pathRect(c, 220, 50, 40, 46); }, toon(hex(0xF7DC6F), 2.2));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 14;
  t.fill = hex(0xC0392B);
  drawTextCentred(cr, "SHOW", {240, 66}, t);
  drawTextCentred(cr, "NERD", {240, 82}, t);
  // Leaves fallen along the foot of the wall.
  for (int i = 0; i < 14; ++i) {
    const Pt p{rnd.range(10, w - 10), rnd.range(90, 100)};
    fillOnly(cr, [&](cairo_t* c) { pathStar(c, p, 4, 2, 5, rnd.range(0, 360)); }, kMaples[i % 5]);
  }
}

// A row of houses (tools/artgen_world/city_facades.cpp) and a maple on the pavement in front.
void drawRow(cairo_t* cr, int picture) {
  const PictureSize s = buildingPictures(City::Montreal)[static_cast<std::size_t>(picture - 1)];
  const double ground = s.h - 2;
  for (const Facade& f : cityFacades(City::Montreal, picture)) drawFacade(cr, f, ground);
  Prng rnd = Prng::forName("maplesMontreal", static_cast<std::uint64_t>(picture));
  drawTree(cr, {s.w * rnd.range(0.3, 0.7), ground}, std::min(140.0, s.h * 0.45), kMaples[picture % 5],
           static_cast<unsigned>(picture + 20));
}

void drawPavement(cairo_t* cr, int k) {
  const double w = 40;
  Prng rnd = Prng::forName("trottoir", static_cast<std::uint64_t>(k));
  const Rgb slab = hex(0xA9A49E);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 150); }, hex(0x4A4650));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 96); }, slab);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 5); }, shadeOf(slab, 0.2));
  // Slab joints: across at two depths, and one down each tile's middle.
  strokeLine(cr, {{0, 34}, {w, 34}}, shadeOf(slab, 0.35), 1.4, false);
  strokeLine(cr, {{0, 68}, {w, 68}}, shadeOf(slab, 0.35), 1.4, false);
  strokeLine(cr, {{20, 5}, {20, 96}}, shadeOf(slab, 0.35), 1.4, false);
  // The curb and the gutter, then the street.
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 96, w, 12); }, hex(0xC9C5BE));
  strokeLine(cr, {{0, 96}, {w, 96}}, kInk, 2.2, false);
  strokeLine(cr, {{0, 108}, {w, 108}}, kInk, 2.4, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 108, w, 8); }, hex(0x35313A));
  if (k == 1) {
    const Pt p{rnd.range(10, 30), rnd.range(16, 80)};
    fillOnly(cr, [&](cairo_t* c) { pathStar(c, p, 5, 2.5, 5, rnd.range(0, 360)); }, kMaples[0]);
  } else {
    crack(cr, {8, 50}, 70, 14, rnd, 1.3, shadeOf(slab, 0.5));
    const Pt p{rnd.range(10, 30), rnd.range(16, 80)};
    fillOnly(cr, [&](cairo_t* c) { pathStar(c, p, 5, 2.5, 5, rnd.range(0, 360)); }, kMaples[2]);
  }
}

}  // namespace

void addMontrealAssets(std::vector<Asset>& out) {
  out.push_back(plain("decors/montreal/backSky.png", 720, 384, [](cairo_t* cr, int) { drawSky(cr); }, true));
  out.push_back(plain("decors/montreal/backMontreal_1.png", 639, 196, [](cairo_t* cr, int) { drawSkyline(cr, 1, 196); }));
  out.push_back(plain("decors/montreal/backMontreal_2.png", 639, 203, [](cairo_t* cr, int) { drawSkyline(cr, 2, 203); }));
  out.push_back(plain("decors/montreal/wall2.png", 506, 174, [](cairo_t* cr, int) { drawWall(cr); }));
  const auto& sizes = buildingPictures(City::Montreal);
  for (int i = 0; i < 6; ++i) {
    const PictureSize s = sizes[static_cast<std::size_t>(i)];
    out.push_back(plain("decors/montreal/batiment_" + std::to_string(i + 1) + ".png", s.w, s.h,
                        [i](cairo_t* cr, int) { drawRow(cr, i + 1); }));
  }
  for (int k = 1; k <= 2; ++k)
    out.push_back(plain("decors/montreal/trottoir_" + std::to_string(k) + ".png", 40, 150,
                        [k](cairo_t* cr, int) { drawPavement(cr, k); }, true));
}

}  // namespace brunt::artgen
