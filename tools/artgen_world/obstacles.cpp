// What stands in the hero's way besides cars and walls: the overhead signs (post and
// board), the holes in the road (its far rim and its near side with the pit), the Road 66
// pothole and the Paris rocket.
#include <cmath>
#include <string>

#include "asset.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"
#include "textures.hpp"

namespace brunt::artgen {
namespace {

// --- signs ---------------------------------------------------------------------------
// Both pictures are 106 by 304 and stand at the same place: the posts behind the hero,
// the board in front of him, high enough that only a jump reaches it.

constexpr double kSignW = 106, kSignH = 304;
constexpr double kBoardTop = 10, kBoardBottom = 126;

void drawSignPost(cairo_t* cr, Rgb metal) {
  for (double x : {16.0, 90.0}) {
    paint(cr, [&](cairo_t* c) { pathRect(c, x - 4.5, 20, 9, 274); }, toon(metal));
    // Bolted brackets where the board hangs.
    for (double y : {30.0, 110.0}) paint(cr, [&](cairo_t* c) { pathRect(c, x - 7, y, 14, 6); }, toon(shadeOf(metal, 0.3), 2.2));
    // Concrete footing.
    paint(cr, [&](cairo_t* c) { pathRoundRect(c, x - 10, 288, 20, 14, 3); }, toon(hex(0xB8B2A7)));
  }
  paint(cr, [](cairo_t* c) { pathRect(c, 16, 150, 74, 6); }, toon(shadeOf(metal, 0.2), 2.2));
}

void drawBoardRoad66(cairo_t* cr) {
  const Rgb green = hex(0x1E8449);
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 2, kBoardTop, 102, kBoardBottom - kBoardTop, 8); }, toon(green));
  Saved s(cr);
  cairo_new_path(cr);
  pathRoundRect(cr, 7, kBoardTop + 5, 92, kBoardBottom - kBoardTop - 10, 5);
  cairo_set_line_width(cr, 2.4);
  setColor(cr, hex(0xFFFFFF));
  cairo_stroke(cr);
  // A route shield.
  const Pt sh{53, 42};
  paint(cr, [&](cairo_t* c) {
    cairo_move_to(c, sh.x - 16, sh.y - 16);
    cairo_line_to(c, sh.x + 16, sh.y - 16);
    cairo_curve_to(c, sh.x + 17, sh.y + 2, sh.x + 10, sh.y + 12, sh.x, sh.y + 18);
    cairo_curve_to(c, sh.x - 10, sh.y + 12, sh.x - 17, sh.y + 2, sh.x - 16, sh.y - 16);
    cairo_close_path(c);
  }, flat(hex(0xFFFFFF), 2.4));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 22;
  t.fill = kInk;
  drawTextCentred(cr, "66", {sh.x, sh.y + 1}, t);
  t.font = Font::FrancoisOne;
  t.size = 13;
  t.fill = hex(0xFFFFFF);
  drawTextFitted(cr, "NERDVILLE", {53, 80}, 86, t);
  drawTextFitted(cr, "12 MI", {53, 100}, 86, t);
}

void drawBoardMontreal(cairo_t* cr) {
  const Rgb blue = hex(0x1F4E9C);
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 2, kBoardTop, 102, kBoardBottom - kBoardTop, 6); }, toon(blue));
  {
    Saved s(cr);
    cairo_new_path(cr);
    pathRoundRect(cr, 7, kBoardTop + 5, 92, kBoardBottom - kBoardTop - 10, 4);
    cairo_set_line_width(cr, 2.4);
    setColor(cr, hex(0xFFFFFF));
    cairo_stroke(cr);
  }
  TextStyle t;
  t.font = Font::FrancoisOne;
  t.size = 13;
  t.fill = hex(0xFFFFFF);
  drawTextFitted(cr, "CENTRE-VILLE", {53, 32}, 86, t);
  // An arrow pointing the way he runs.
  paint(cr, [](cairo_t* c) { pathPoly(c, {{24, 58}, {64, 58}, {64, 48}, {84, 64}, {64, 80}, {64, 70}, {24, 70}}); },
        flat(hex(0xFFFFFF), 2.0));
  drawTextFitted(cr, "RUE DES GEEKS", {53, 100}, 86, t);
}

// --- holes ---------------------------------------------------------------------------
// The far rim (178 by 46) is drawn behind the hero, the near side with the pit in front
// of him; the opening's centre line lies 4 units below the near picture's top.

struct HoleLook {
  Rgb surface, edge, earth, deep;
  bool cobbles = false;
  bool cone = false;
};

HoleLook holeLook(const std::string& city) {
  if (city == "paris") return {hex(0x9AA3AE), hex(0x6C7683), hex(0x7B5E43), hex(0x1A1420), true, false};
  if (city == "endless") return {hex(0x5E6470), hex(0x3E434D), hex(0x5D4636), hex(0x140F1A), false, true};
  return {hex(0x8E8A86), hex(0x5F5B58), hex(0x7E5A3C), hex(0x1A1420), false, false};
}

void drawHoleRim(cairo_t* cr, const HoleLook& k, const std::string& city) {
  Prng rnd = Prng::forName("rim" + city);
  const Pt c{89, 27};
  // Broken pavement ring around the far edge.
  paint(cr, [&](cairo_t* x) {
    std::vector<Pt> pts;
    for (int i = 0; i <= 16; ++i) {
      const double a = deg2rad(180 + i * 11.25);
      const double r = 1.0 + rnd.range(0.04, 0.12);
      pts.push_back({c.x + std::cos(a) * 86 * r, c.y + std::sin(a) * 22 * r});
    }
    pts.push_back({c.x + 86, c.y + 10});
    pts.push_back({c.x - 86, c.y + 10});
    pathPoly(x, pts);
  }, toon(k.edge));
  // The dark opening with the far inner wall: asphalt, then gravel, then earth.
  paint(cr, [&](cairo_t* x) { pathEllipse(x, c.x, c.y, 80, 17); }, flat(k.deep, 2.6));
  {
    Saved s(cr);
    pathEllipse(cr, c.x, c.y, 80, 17);
    cairo_clip(cr);
    fillOnly(cr, [&](cairo_t* x) { pathEllipse(x, c.x, c.y - 9, 80, 16); }, k.earth);
    fillOnly(cr, [&](cairo_t* x) { pathEllipse(x, c.x, c.y - 13, 80, 15); }, shadeOf(k.surface, 0.2));
    fillOnly(cr, [&](cairo_t* x) { pathEllipse(x, c.x, c.y + 2, 76, 12); }, k.deep);
  }
  for (int i = 0; i < 4; ++i) crack(cr, {c.x - 60 + i * 40.0, c.y - 16}, 180 + rnd.range(-30, 30), 10, rnd, 1.6);
}

void drawHolePit(cairo_t* cr, const HoleLook& k, const std::string& city, double w) {
  Prng rnd = Prng::forName("pit" + city);
  const double cx = w / 2;
  // The pit cuts through the road's front: jagged sides going down.
  std::vector<Pt> pit{{cx - 80, 4}};
  for (int i = 1; i <= 6; ++i) pit.push_back({cx - 80 + rnd.range(-8, 10), 4 + i * 20.0});
  pit.push_back({cx + 80 + rnd.range(-6, 6), 124});
  for (int i = 5; i >= 1; --i) pit.push_back({cx + 80 + rnd.range(-10, 8), 4 + i * 20.0});
  pit.push_back({cx + 80, 4});
  paint(cr, [&](cairo_t* x) { pathPoly(x, pit); }, flat(k.deep, 2.6));
  {
    Saved s(cr);
    pathPoly(cr, pit);
    cairo_clip(cr);
    // The road's layers seen in the cut, on both walls of the shaft.
    for (double side : {-1.0, 1.0}) {
      const double x0 = side < 0 ? cx - 90 : cx + 66;
      fillOnly(cr, [&](cairo_t* x) { pathRect(x, x0, 0, 24, 18); }, shadeOf(k.surface, 0.35));
      fillOnly(cr, [&](cairo_t* x) { pathRect(x, x0, 18, 24, 22); }, shadeOf(hex(0xA59D8F), 0.4));
      fillOnly(cr, [&](cairo_t* x) { pathRect(x, x0, 40, 24, 90); }, shadeOf(k.earth, 0.45));
    }
    // A pipe crossing the pit far down.
    fillOnly(cr, [&](cairo_t* x) { pathRect(x, 0, 84, w, 9); }, hex(0x3B3F48));
    strokeLine(cr, {{0, 84}, {w, 84}}, hex(0x585E6A), 1.4);
  }
  // The opening's near half, dark, with the broken near lip of the pavement.
  paint(cr, [&](cairo_t* x) {
    cairo_new_sub_path(x);
    cairo_move_to(x, cx - 80, 4);
    cairo_curve_to(x, cx - 60, 26, cx + 60, 26, cx + 80, 4);
    cairo_close_path(x);
  }, flat(k.deep, 0));
  std::vector<Pt> lip;
  for (int i = 0; i <= 14; ++i) {
    const double t = i / 14.0;
    const double x = cx - 84 + 168 * t;
    lip.push_back({x, 4 + 18 * std::sin(t * 3.14159) + rnd.range(-2, 2)});
  }
  strokeLine(cr, lip, k.edge, 7);
  strokeLine(cr, lip, kInk, 2.4);
  // Chunks of road thrown up around it.
  for (int i = 0; i < 5; ++i) {
    const Pt p{i < 3 ? cx - 100 + i * 8.0 : cx + 86 + (i - 3) * 9.0, 14.0 + rnd.range(0, 14)};
    paint(cr, [&](cairo_t* x) { pathPoly(x, {{p.x - 5, p.y}, {p.x - 1, p.y - 5}, {p.x + 5, p.y - 2}, {p.x + 4, p.y + 4}, {p.x - 3, p.y + 4}}); },
          toon(k.surface, 2.0));
  }
  if (k.cobbles) {
    for (int i = 0; i < 3; ++i) {
      const Pt p{cx - 30 + i * 28.0, 48.0 + i * 12};
      paint(cr, [&](cairo_t* x) { pathRoundRect(x, p.x - 7, p.y - 4, 14, 8, 3); }, toon(hex(0x8C939C), 2.0));
    }
  }
  if (k.cone) {
    // A warning cone someone knocked over the edge.
    paint(cr, [&](cairo_t* x) { pathPoly(x, {{w - 22, 30}, {w - 12, 2}, {w - 6, 30}}); }, toon(hex(0xFF7F27)));
    fillOnly(cr, [&](cairo_t* x) { pathRect(x, w - 19, 14, 11, 4); }, hex(0xFFFFFF));
  }
}

void drawPothole(cairo_t* cr) {
  // Road 66: a harmless patch of broken asphalt with a faded route shield painted on it.
  Prng rnd = Prng::forName("route66");
  const Rgb tar = hex(0x3F3B43);
  paint(cr, [&](cairo_t* x) {
    std::vector<Pt> pts;
    for (int i = 0; i < 14; ++i) {
      const double a = deg2rad(i * 360.0 / 14);
      pts.push_back({56 + std::cos(a) * (40 + rnd.range(-6, 6)), 40 + std::sin(a) * (22 + rnd.range(-4, 4))});
    }
    pathPoly(x, pts);
  }, toon(tar));
  paint(cr, [](cairo_t* x) { pathEllipse(x, 56, 42, 24, 11); }, flat(hex(0x221E26), 2.4));
  for (int i = 0; i < 6; ++i) crack(cr, {56 + rnd.range(-30, 30), 40 + rnd.range(-14, 14)}, rnd.range(0, 360), 18, rnd, 1.6);
  // The shield, worn by the sun.
  const Pt s{126, 40};
  paint(cr, [&](cairo_t* x) {
    cairo_move_to(x, s.x - 24, s.y - 24);
    cairo_line_to(x, s.x + 24, s.y - 24);
    cairo_curve_to(x, s.x + 26, s.y + 4, s.x + 15, s.y + 18, s.x, s.y + 27);
    cairo_curve_to(x, s.x - 15, s.y + 18, s.x - 26, s.y + 4, s.x - 24, s.y - 24);
    cairo_close_path(x);
  }, flat(hex(0xEDE6D6), 2.6));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 30;
  t.fill = hex(0x3F3B43);
  drawTextCentred(cr, "66", {s.x, s.y + 2}, t);
}

// --- rocket --------------------------------------------------------------------------

void drawRocket(cairo_t* cr, int f) {
  Prng rnd = Prng::forName("rocket", static_cast<std::uint64_t>(f));
  // Exhaust: a flickering flame and a trail of smoke puffs behind (to the right).
  for (int i = 0; i < 3; ++i) {
    const double x = 96 + i * 8.0 + ((f + i) % 3) * 2.0;
    dustPuff(cr, {x, 23 + rnd.range(-4, 4)}, 5 + i * 1.5, hex(0xD5D8DC), 0.85 - i * 0.2, 4, f * 0.9 + i);
  }
  const double len = 20 + (f % 3) * 5 + rnd.range(0, 4);
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{80, 16}, {80 + len, 22.5 + rnd.range(-2, 2)}, {80, 29}}); }, flat(hex(0xF39C12), 2.2));
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{80, 19}, {80 + len * 0.6, 22.5}, {80, 26}}); }, flat(hex(0xFFF176), 0));
  // Fins, body and nose cone.
  paint(cr, [](cairo_t* c) { pathPoly(c, {{62, 14}, {74, 4}, {82, 4}, {80, 17}}); }, toon(hex(0xC0392B)));
  paint(cr, [](cairo_t* c) { pathPoly(c, {{62, 31}, {74, 41}, {82, 41}, {80, 28}}); }, toon(hex(0xC0392B)));
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 22, 13, 60, 19, 6); }, toon(hex(0xF2F3F4)));
  paint(cr, [](cairo_t* c) {
    cairo_move_to(c, 24, 13);
    cairo_curve_to(c, 12, 13, 5, 18, 3, 22.5);
    cairo_curve_to(c, 5, 27, 12, 32, 24, 32);
    cairo_close_path(c);
  }, toon(hex(0xE74C3C)));
  paint(cr, [](cairo_t* c) { pathRect(c, 40, 13, 7, 19); }, toon(hex(0xE74C3C), 2.2));
  // The nerds' mark on its side: a pair of glasses.
  for (double x : {56.0, 67.0}) paint(cr, [&](cairo_t* c) { pathEllipse(c, x, 22.5, 4, 4); }, flat(hex(0xAED6F1), 1.8));
  strokeLine(cr, {{60, 22}, {63, 22}}, kInk, 1.6);
}

}  // namespace

void addObstacleAssets(std::vector<Asset>& out) {
  out.push_back(plain("obstacle/road66/panneau.png", kSignW, kSignH, [](cairo_t* cr, int) { drawSignPost(cr, hex(0x9EA7AD)); }));
  out.push_back(plain("obstacle/road66/affiche.png", kSignW, kSignH, [](cairo_t* cr, int) { drawBoardRoad66(cr); }));
  out.push_back(plain("obstacle/montreal/panneau.png", kSignW, kSignH, [](cairo_t* cr, int) { drawSignPost(cr, hex(0x7F8C8D)); }));
  out.push_back(plain("obstacle/montreal/affiche.png", kSignW, kSignH, [](cairo_t* cr, int) { drawBoardMontreal(cr); }));

  out.push_back(plain("obstacle/road66/route66.png", 161, 79, [](cairo_t* cr, int) { drawPothole(cr); }));
  for (const std::string city : {"montreal", "paris", "endless"}) {
    const double pitW = city == "paris" ? 218 : 230;
    const HoleLook k = holeLook(city);
    out.push_back(plain("obstacle/" + city + "/trouHaut.png", 178, 46, [k, city](cairo_t* cr, int) { drawHoleRim(cr, k, city); }));
    out.push_back(plain("obstacle/" + city + "/trouBas.png", pitW, 122,
                        [k, city, pitW](cairo_t* cr, int) { drawHolePit(cr, k, city, pitW); }));
  }

  Asset rocket = plain("obstacle/paris/rocket.png", 115, 45, drawRocket);
  rocket.frames = 7;
  out.push_back(std::move(rocket));
}

}  // namespace brunt::artgen
