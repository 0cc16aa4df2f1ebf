// Paris: grey-blue roofs and stone. A rosy evening sky, a sea of zinc roofs with a dome
// and an iron tower far away, the stone embankment wall, tall stone buildings with their
// balconies and shops, and the cobbled pavement tiles.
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

// kStone colours both the house walls in drawRooftops and some of the stones in drawEmbankment, so
// changing it shifts the two together.
const Rgb kZinc = hex(0x7E93AE), kStone = hex(0xE6DCC3);

void drawSky(cairo_t* cr) {
  fillVerticalGradient(cr, 0, 0, 720, 384, {{0.0, hex(0x5B6FA8)}, {0.45, hex(0xA99BC9)}, {0.8, hex(0xF2C1C0)}, {1.0, hex(0xF7D6B5)}});
  Prng rnd = Prng::forName("skyParis");
  for (int i = 0; i < 5; ++i) {
    // The draws are taken in the order x, y, w for one cloud after another, so an extra draw
    // anywhere in the loop moves every cloud that follows.
    const double x = 60 + i * 150 + rnd.range(-25, 25), y = 40 + rnd.range(0, 120), w = rnd.range(80, 140);
    Style st = toon(hex(0xFBE4E6), hex(0xD9B8CF), 2.0);
    st.shadeOffset = {0, -5};
    paintMerged(cr, [&](cairo_t* c) {
      pathRoundRect(c, x - w / 2, y, w, 12, 6);
      // The bump reaches down to y + 11, just inside the bar's lower edge at y + 12, which keeps
      // the cloud's base flat.
      pathEllipse(c, x - w * 0.1, y - 1, w * 0.22, 12);
    }, st);
  }
  // Painted after the clouds, so a cloud that drifts this far right passes behind the disc.
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 600, 80, 18, 18); }, hex(0xFFF6E0));
}

// base is the y of the feet, and the tower grows upward from it. Each leg's distance from cx is
// half * (1 - t)^2.2, wide at the foot and zero at the top: with height 220, half is 48.4, and
// midway up a leg stands only about 10.5 from the centre.
void drawLatticeTower(cairo_t* cr, double cx, double base, double height) {
  const Rgb iron = hex(0x4D5B72);
  const double half = height * 0.22;
  auto leg = [&](double side) {
    std::vector<Pt> pts;
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      pts.push_back({cx + side * half * std::pow(1 - t, 2.2), base - height * t});
    }
    strokeLine(cr, pts, iron, 3.2);
  };
  leg(-1);
  leg(1);
  for (double t : {0.22, 0.5, 0.75}) {
    // Same curve as in leg, so each platform meets the legs and juts out 3 units on either side;
    // change the exponent in both places.
    const double y = base - height * t, x = half * std::pow(1 - t, 2.2);
    strokeLine(cr, {{cx - x - 3, y}, {cx + x + 3, y}}, iron, 3.0);
  }
  // Cross bracing in the lower part and the arch between the legs.
  Saved s(cr);
  // Cairo joins an arc to any current point with a straight line, so the path is cleared first.
  // With y pointing down, 180 to 360 degrees runs over the top.
  cairo_new_path(cr);
  cairo_arc(cr, cx, base, half * 0.55, deg2rad(180), deg2rad(360));
  cairo_set_line_width(cr, 2.2);
  setColor(cr, iron);
  cairo_stroke(cr);
  strokeLine(cr, {{cx, base - height}, {cx, base - height - 14}}, iron, 1.8);
}

// The landmark goes in first, so that the two rows of houses painted over it hide its foot. Tile 1
// has the dome and tile 2 the tower.
void drawRooftops(cairo_t* cr, int tile) {
  const double w = 671, h = 293;
  if (tile == 2) drawLatticeTower(cr, 420, h - 60, 220);
  if (tile == 1) {
    // A great dome on a drum of columns.
    paint(cr, [&](cairo_t* c) { pathRect(c, 232, h - 150, 86, 60); }, toon(hex(0xD9CDB3), 2.4));
    for (double x = 240; x < 312; x += 12) strokeLine(cr, {{x, h - 146}, {x, h - 94}}, hex(0xB7A98E), 2.0, false);
    paint(cr, [&](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_arc(c, 275, h - 150, 48, deg2rad(180), deg2rad(360));
      cairo_close_path(c);
    }, toon(hex(0x8FA5B8)));
    paint(cr, [&](cairo_t* c) { pathRect(c, 270, h - 214, 10, 18); }, toon(hex(0xD4AC0D), 2.0));
  }
  // Rows of grey-blue roofs: far row pale, near row darker, shared at the edges.
  for (int row = 0; row < 2; ++row) {
    const double baseY = h - 70 + row * 40;
    const Rgb roof = row == 0 ? mix(kZinc, hex(0xC8D2E0), 0.45) : kZinc;
    const Rgb wall = row == 0 ? mix(kStone, hex(0xC8D2E0), 0.4) : kStone;
    const double step = w / 12;
    for (int i = 0; i < 12; ++i) {
      // The near row is shifted by half a house, so its last house crosses the right edge (643 to
      // 699 on a width of 671) and has to be drawn through wrapped.
      const double x = i * step + (row ? step / 2 : 0);
      // The remainder gives one of four roof heights, 9 units apart, without random draws. The
      // tile number counts only for houses 2 to 9, so those at the edges match in both pictures
      // and the two can stand side by side. In the far row, house 2 has its top at 166 in tile 1
      // and at 193 in tile 2, while house 0 stays at 193 in both.
      const double top = baseY - 30 - ((i * 37 + row * 11 + tile * (i > 1 && i < 10 ? 5 : 0)) % 4) * 9;
      wrapped(w, [&](double dx) {
        const double bx = x + dx;
        // One unit wider than the step to close the seam with the next house, and running 18 units
        // below the picture so that no bottom outline shows.
        paint(cr, [&](cairo_t* c) { pathRect(c, bx, top + 18, step + 1, h - top); }, flat(wall, 2.0));
        paint(cr, [&](cairo_t* c) { pathPoly(c, {{bx - 2, top + 20}, {bx + 8, top}, {bx + step - 7, top}, {bx + step + 3, top + 20}}); },
              flat(roof, 2.0));
        paint(cr, [&](cairo_t* c) { pathRect(c, bx + step * 0.65, top - 12, 9, 14); }, flat(mix(wall, hex(0xB08060), 0.3), 1.8));
        fillOnly(cr, [&](cairo_t* c) { pathRoundRect(c, bx + step * 0.65 + 1, top - 17, 3, 6, 1); }, hex(0xD35400));
        fillOnly(cr, [&](cairo_t* c) { pathRoundRect(c, bx + step * 0.65 + 5, top - 17, 3, 6, 1); }, hex(0xD35400));
        for (double wx = bx + 7; wx < bx + step - 6; wx += 12)
          for (double wy = top + 26; wy < h - 4; wy += 16)
            fillOnly(cr, [&](cairo_t* c) { pathRect(c, wx, wy, 5, 8); }, shadeOf(wall, 0.25));
      });
    }
  }
}

void drawEmbankment(cairo_t* cr) {
  const double w = 506, h = 174;
  Prng rnd = Prng::forName("wallParis");
  // Plane trees behind, repeating over the tile.
  wrapped(w, [&](double dx) {
    // Four trees 126.5 apart fill the 506 units exactly, and their even number keeps the two
    // greens alternating across the seam.
    for (int i = 0; i < 4; ++i) drawTree(cr, {63 + i * 126.5 + dx, 58}, 64, i % 2 ? hex(0x7DAF5A) : hex(0x93C06C), static_cast<unsigned>(i + 4));
  });
  const Rect body{0, 40, w, h - 40};
  paintStones(cr, body, 16, hex(0xB9AE98), {kStone, hex(0xDDD3B8), hex(0xEFE7D3)}, rnd);
  strokeLine(cr, {{0, 40}, {w, 40}}, kInk, 2.4, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 32, w, 10); }, hex(0xCFC5AE));
  strokeLine(cr, {{0, 32}, {w, 32}}, kInk, 2.4, false);
  // Iron railing along the top: posts dividing the tile exactly.
  for (double x = 0; x < w; x += w / 46) strokeLine(cr, {{x, 14}, {x, 32}}, hex(0x1C1C24), 1.6, false);
  strokeLine(cr, {{0, 14}, {w, 14}}, hex(0x1C1C24), 2.4, false);
  // Green book stalls on the parapet and a lamp.
  for (double x : {70.0, 300.0}) {
    // The stalls come after the railing so that they cover the posts behind them.
    paint(cr, [&](cairo_t* c) { pathRect(c, x, 16, 76, 18); }, toon(hex(0x1E6B4E), 2.4));
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{x - 2, 16}, {x + 78, 16}, {x + 70, 6}, {x + 6, 6}}); }, toon(hex(0x239B56), 2.2));
  }
  drawLamp(cr, {230, 90}, 62, hex(0x1C1C24));
  // A poster pasted on the stone.
  paint(cr, [](cairo_t* c) { pathRect(c, 400, 52, 46, 36); }, toon(hex(0xF5B7B1), 2.2));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 13;
  t.fill = hex(0x1F3A93);
  drawTextCentred(cr, "SALON", {423, 64}, t);
  drawTextCentred(cr, "GEEK", {423, 78}, t);
}

// A row of houses (tools/artgen_world/city_facades.cpp).
void drawBuildings(cairo_t* cr, int picture) {
  // Pictures are numbered from 1 and the table from 0, so picture must be at least 1.
  // addParisAssets takes the canvas size from the same table, which keeps the ground line passed
  // below 2 units above the bottom edge.
  const PictureSize s = buildingPictures(City::Paris)[static_cast<std::size_t>(picture - 1)];
  for (const Facade& f : cityFacades(City::Paris, picture)) drawFacade(cr, f, s.h - 2);
}

// Every band spans the full width so that the tile repeats sideways: cobbles down to 96, the kerb
// to 108, a dark strip to 116, then the base fill.
void drawCobbleTile(cairo_t* cr, int k) {
  const double w = 40;
  Prng rnd = Prng::forName("pave", static_cast<std::uint64_t>(k));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 150); }, hex(0x4A4650));
  // Cobbles that repeat every tile: one column of stones centred in it.
  paintCobbles(cr, {0, 0, w, 96}, 20, hex(0x6D6A70), {hex(0x9AA3AE), hex(0x8C959F), hex(0xA7AFB8)}, rnd);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 4); }, hex(0x6D6A70));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 96, w, 12); }, hex(0xCFC8BA));
  strokeLine(cr, {{0, 96}, {w, 96}}, kInk, 2.2, false);
  strokeLine(cr, {{0, 108}, {w, 108}}, kInk, 2.4, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 108, w, 8); }, hex(0x35313A));
  if (k == 2) fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 20, 60, 8, 3); }, hex(0x7F8FA6), 0.8);  // a puddle
}

}  // namespace

void addParisAssets(std::vector<Asset>& out) {
  out.push_back(plain("decors/paris/backSky.png", 720, 384, [](cairo_t* cr, int) { drawSky(cr); }, true));
  out.push_back(plain("decors/paris/background.png", 671, 293, [](cairo_t* cr, int) { drawRooftops(cr, 1); }));
  out.push_back(plain("decors/paris/background_2.png", 671, 293, [](cairo_t* cr, int) { drawRooftops(cr, 2); }));
  out.push_back(plain("decors/paris/wall2.png", 506, 174, [](cairo_t* cr, int) { drawEmbankment(cr); }));
  const auto& sizes = buildingPictures(City::Paris);
  // The size table must hold at least these six entries. Each painter captures i by value, so it
  // keeps its own picture number after the loop has moved on.
  for (int i = 0; i < 6; ++i) {
    const PictureSize s = sizes[static_cast<std::size_t>(i)];
    out.push_back(plain("decors/paris/batiment_" + std::to_string(i + 1) + ".png", s.w, s.h,
                        [i](cairo_t* cr, int) { drawBuildings(cr, i + 1); }));
  }
  for (int k = 1; k <= 2; ++k)
    out.push_back(plain("decors/paris/trottoir_" + std::to_string(k) + ".png", 40, 150,
                        [k](cairo_t* cr, int) { drawCobbleTile(cr, k); }, true));
}

}  // namespace brunt::artgen
