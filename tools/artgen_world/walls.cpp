// The walls the hero must dash through: the middle wall of each city (already cracked,
// so it reads as breakable) and the end wall, a pile of the nerds' wrecked cars.
#include <cmath>
#include <string>

#include "asset.hpp"
#include "car_painter.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"
#include "textures.hpp"

namespace brunt::artgen {
namespace {

// Cracks from a point of weakness at the wall's middle, with a few loose bricks knocked in.
void cracksOver(cairo_t* cr, Rect r, Prng& rnd) {
  const Pt heart{r.x + r.w * 0.52, r.y + r.h * 0.48};
  for (int i = 0; i < 7; ++i) crack(cr, heart, i * (360.0 / 7) + rnd.range(-15, 15), r.w * rnd.range(0.22, 0.36), rnd, 2.6);
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{heart.x - 9, heart.y - 6}, {heart.x + 3, heart.y - 11}, {heart.x + 11, heart.y - 1},
                                          {heart.x + 4, heart.y + 9}, {heart.x - 8, heart.y + 6}}); },
        flat(hex(0x241D2B), 2.4));
}

void outlineRect(cairo_t* cr, Rect r, double radius = 3) {
  Saved s(cr);
  cairo_new_path(cr);
  pathRoundRect(cr, r.x, r.y, r.w, r.h, radius);
  cairo_set_line_width(cr, kLine);
  setColor(cr, kInk);
  cairo_stroke(cr);
}

void wallShadow(cairo_t* cr, double w, double h) {
  fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, w / 2, h - 6, w / 2 - 4, 6); }, kInk, 0.3);
}

void drawMidRoad66(cairo_t* cr) {
  // A barricade of sun-baked adobe with a wooden top rail and a warning sign.
  const double w = 244, h = 280;
  Prng rnd = Prng::forName("mid66");
  wallShadow(cr, w, h);
  const Rect body{10, 24, 224, 248};
  paintBricks(cr, body, 36, 18, hex(0xB08A5E), {hex(0xD9A66B), hex(0xCF9A5D), hex(0xE2B57F), hex(0xC98F55)}, rnd, 2.2);
  outlineRect(cr, body, 2);
  paint(cr, [](cairo_t* c) { pathRect(c, 4, 12, 236, 16); }, toon(hex(0x8E5B2E)));
  for (double x : {18.0, 222.0}) paint(cr, [&](cairo_t* c) { pathRect(c, x - 7, 4, 14, 270); }, toon(hex(0x7A4B25)));
  cracksOver(cr, body, rnd);
  // The sign nailed on it.
  paint(cr, [](cairo_t* c) { pathRect(c, 62, 56, 120, 44); }, toon(hex(0xF4D03F)));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 30;
  t.fill = kInk;
  drawTextFitted(cr, "ROAD CLOSED", {122, 78}, 110, t);
}

void drawMidMontreal(cairo_t* cr) {
  // Red brick, a cap of stone, ivy in autumn colours and a torn poster.
  const double w = 248, h = 257;
  Prng rnd = Prng::forName("midMontreal");
  wallShadow(cr, w, h);
  const Rect body{8, 18, 232, 232};
  paintBricks(cr, body, 30, 14, hex(0xC9B9A8), {hex(0xA5402D), hex(0xB34A33), hex(0x9A3A28), hex(0xBF5A3E)}, rnd);
  outlineRect(cr, body, 2);
  paint(cr, [](cairo_t* c) { pathRect(c, 2, 6, 244, 16); }, toon(hex(0xBDB6AC)));
  paint(cr, [](cairo_t* c) { pathPoly(c, {{150, 60}, {208, 56}, {212, 124}, {196, 118}, {186, 128}, {152, 122}}); },
        toon(hex(0xF5EEDC), 2.4));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 20;
  t.fill = hex(0xC0392B);
  drawTextFitted(cr, "GEEK", {180, 78}, 50, t);
  drawTextFitted(cr, "FEST", {180, 98}, 50, t);
  // Ivy climbing the left side.
  const Rgb leaves[] = {hex(0xE67E22), hex(0xC0392B), hex(0xF1C40F), hex(0xD35400)};
  for (int i = 0; i < 26; ++i) {
    const Pt p{14 + rnd.range(0, 60), 30 + rnd.range(0, 210)};
    const Rgb c = leaves[i % 4];
    paint(cr, [&](cairo_t* k) { pathStar(k, p, 7, 3.5, 5, rnd.range(0, 360)); }, toon(c, 2.0));
  }
  cracksOver(cr, body, rnd);
}

void drawMidParis(cairo_t* cr) {
  // Pale limestone blocks, a street plate and a band of moulding.
  const double w = 252, h = 281;
  Prng rnd = Prng::forName("midParis");
  wallShadow(cr, w, h);
  const Rect body{8, 20, 236, 254};
  paintStones(cr, body, 28, hex(0xB9AE98), {hex(0xE8DFC8), hex(0xDDD3B8), hex(0xEFE7D3), hex(0xD5CAAE)}, rnd);
  outlineRect(cr, body, 2);
  paint(cr, [](cairo_t* c) { pathRect(c, 2, 8, 248, 16); }, toon(hex(0xCFC5AE)));
  paint(cr, [](cairo_t* c) { pathRect(c, 2, 24, 248, 6); }, toon(hex(0xB9AE98), 2.2));
  // Blue enamel street plate.
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 60, 60, 132, 44, 6); }, toon(hex(0x1F3A93)));
  {
    Saved s(cr);
    cairo_new_path(cr);
    pathRoundRect(cr, 65, 65, 122, 34, 4);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0xFFFFFF));
    cairo_stroke(cr);
  }
  TextStyle t;
  t.font = Font::FrancoisOne;
  t.size = 12;
  t.fill = hex(0xFFFFFF);
  drawTextFitted(cr, "RUE DU NERD", {126, 82}, 112, t);
  cracksOver(cr, body, rnd);
}

// The end wall: the city's two car models and their wrecks piled up, with tyres.
void drawCarPile(cairo_t* cr, const std::string& city) {
  const double w = 322, h = 229;
  Prng rnd = Prng::forName("pile" + city);
  wallShadow(cr, w, h);
  const CarModel a = carModel(city, 1), b = carModel(city, 2);
  auto place = [&](const CarModel& m, Pt at, double rot, double scale, bool flip, double wreck, unsigned seed) {
    Saved s(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, deg2rad(rot));
    cairo_scale(cr, flip ? -scale : scale, scale);
    cairo_translate(cr, -105, -100);
    drawCar(cr, m, wreck, seed, false);
  };
  // Bottom row, then the ones thrown on top.
  place(a, {92, 226}, 0, 0.82, false, 0.7, 1);
  place(b, {236, 226}, 0, 0.8, true, 0.8, 2);
  place(b, {120, 160}, -8, 0.74, true, 0.9, 3);
  place(a, {224, 150}, 10, 0.72, false, 0.85, 4);
  place(a, {170, 94}, -4, 0.66, true, 1.0, 5);
  // Smoke from the heap: two plumes rising from its top, clear of the cars.
  smokePlume(cr, {120, 78}, 70, 13, 7);
  smokePlume(cr, {262, 112}, 90, 12, 8);
  // Tyres and a flag of defiance on top.
  for (int i = 0; i < 3; ++i) {
    const Pt t{28.0 + i * 133 + rnd.range(-6, 6), 206.0 - (i % 2) * 8};
    paint(cr, [&](cairo_t* c) { pathEllipse(c, t.x, t.y, 15, 15); }, toon(hex(0x25222B)));
    paint(cr, [&](cairo_t* c) { pathEllipse(c, t.x, t.y, 6, 6); }, flat(hex(0x4A4650), 2.0));
  }
  strokeLine(cr, {{178, 40}, {178, 4}}, kInk, 3.0);
  paint(cr, [](cairo_t* c) { pathPoly(c, {{179, 5}, {212, 10}, {206, 16}, {214, 22}, {179, 24}}); }, toon(hex(0xFFFFFF), 2.4));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 12;
  t.fill = kInk;
  drawTextCentred(cr, "NERDS", {195, 15}, t);
}

}  // namespace

void addWallAssets(std::vector<Asset>& out) {
  out.push_back(plain("obstacle/road66/midLevel.png", 244, 280, [](cairo_t* cr, int) { drawMidRoad66(cr); }));
  out.push_back(plain("obstacle/montreal/midLevel.png", 248, 257, [](cairo_t* cr, int) { drawMidMontreal(cr); }));
  out.push_back(plain("obstacle/paris/midLevel.png", 252, 281, [](cairo_t* cr, int) { drawMidParis(cr); }));
  for (const std::string city : {"road66", "montreal", "paris"})
    out.push_back(plain("obstacle/" + city + "/nerdsCar.png", 322, 229, [city](cairo_t* cr, int) { drawCarPile(cr, city); }));
}

}  // namespace brunt::artgen
