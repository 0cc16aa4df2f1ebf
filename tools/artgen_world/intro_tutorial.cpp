// The title's street at dusk (two backdrops that scroll one after the other), the hero's
// gym that the title zooms into, and the tutorial's training ground.
#include <cmath>
#include <string>

#include "asset.hpp"
#include "facade.hpp"
#include "fx_shapes.hpp"
#include "hero_rig.hpp"
#include "text.hpp"
#include "textures.hpp"

namespace brunt::artgen {
namespace {

void drawStreet(cairo_t* cr, int tile) {
  const double w = 671, h = 425, ground = 330;
  Prng rnd = Prng::forName("introStreet", static_cast<std::uint64_t>(tile));
  fillVerticalGradient(cr, 0, 0, w, h, {{0.0, hex(0x2C2A5A)}, {0.5, hex(0x7A4E8C)}, {0.8, hex(0xE8836B)}, {1.0, hex(0xF4B36B)}});
  // Stars in the upper sky.
  for (int i = 0; i < 30; ++i)
    fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, rnd.range(5, w - 5), rnd.range(5, 120), 1.2, 1.2); }, hex(0xFDF2E9));
  // Far silhouettes, repeating so the two backdrops join.
  wrapped(w, [&](double dx) {
    for (int i = 0; i < 8; ++i) {
      const double x = i * (w / 8) + dx, top = 170 + ((i * 5) % 3) * 30;
      fillOnly(cr, [&](cairo_t* c) { pathRect(c, x + 4, top, w / 8 - 10, ground - top); }, hex(0x4B3A6B));
    }
  });
  // Near buildings with lit windows, away from the edges.
  const int count = 3;
  for (int i = 0; i < count; ++i) {
    Facade f;
    f.w = 170;
    f.x = 30 + i * 210 + (tile == 2 ? 10 : 0);
    f.h = 190 + ((i + tile) % 3) * 28;
    f.floors = 4;
    f.wall = (i + tile) % 2 ? WallKind::Brick : WallKind::Render;
    f.wallColour = (i + tile) % 2 ? hex(0x7B3F3A) : hex(0x5A5F7A);
    f.frame = hex(0x1C2833);
    f.glass = hex(0x34495E);
    f.litWindows = true;
    f.shop = (i + tile) % 3 == 0 ? "ARCADE" : ((i + tile) % 3 == 1 ? "COMICS" : "");
    f.awning = (i % 2) ? hex(0x8E44AD) : hex(0x16A085);
    f.seed = static_cast<unsigned>(tile * 10 + i);
    drawFacade(cr, f, ground);
  }
  // Pavement and street.
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, ground, w, 30); }, hex(0x8D8A93));
  strokeLine(cr, {{0, ground}, {w, ground}}, kInk, 2.6, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, ground + 30, w, 10); }, hex(0xB4B0B8));
  strokeLine(cr, {{0, ground + 30}, {w, ground + 30}}, kInk, 2.4, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, ground + 40, w, h - ground - 40); }, hex(0x3B3844));
  for (double x = 20; x < w; x += w / 8)
    fillOnly(cr, [&](cairo_t* c) { pathRect(c, x, ground + 62, 40, 5); }, hex(0xF4D03F));
  // Lamps at the same places on both backdrops, standing at the back of the pavement: the
  // title's "TAP THE SCREEN TO START" runs across rows 332 to 352 of the street as it
  // scrolls by, and a post in those rows would cut through the words.
  for (int i = 0; i < 3; ++i) drawLamp(cr, {w / 3 * (i + 0.5), ground}, 96, hex(0x1C1C24));
}

void drawGym(cairo_t* cr) {
  // The hero's gym, where the menu lives: a brick block with a big sign and open doors.
  Prng rnd = Prng::forName("gym");
  const Rect body{8, 50, 302, 178};
  paintBricks(cr, body, 24, 11, hex(0xC7B8A6), {hex(0x8E3B2F), hex(0x9C4536), hex(0x83352A)}, rnd);
  {
    Saved s(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, body.x, body.y, body.w, body.h);
    cairo_set_line_width(cr, kLine);
    setColor(cr, kInk);
    cairo_stroke(cr);
  }
  paint(cr, [](cairo_t* c) { pathRect(c, 2, 42, 314, 12); }, toon(hex(0xBDB6AC)));
  // The sign on the roof.
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 34, 2, 250, 40, 6); }, toon(hex(0xD7352B)));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 32;
  t.fill = hex(0xFFFFFF);
  t.outline = 2.0;
  drawTextFitted(cr, "BRUNT GYM", {159, 22}, 236, t);
  // Windows with a punching bag behind one.
  for (double x : {30.0, 230.0}) {
    paint(cr, [&](cairo_t* c) { pathRect(c, x, 80, 58, 60); }, flat(hex(0xFFE08A), 2.6));
    strokeLine(cr, {{x + 29, 80}, {x + 29, 140}}, kInk, 2.0, false);
  }
  paint(cr, [](cairo_t* c) { pathCapsule(c, {59, 96}, {59, 128}, 9, 9); }, toon(hex(0xC0392B), 2.2));
  // The double door the title zooms into.
  paint(cr, [](cairo_t* c) { pathRect(c, 118, 120, 82, 108); }, toon(hex(0x34495E)));
  strokeLine(cr, {{159, 120}, {159, 228}}, kInk, 2.4, false);
  paint(cr, [](cairo_t* c) { pathRect(c, 112, 108, 94, 14); }, toon(hex(0xF4D03F), 2.4));
  fillOnly(cr, [](cairo_t* c) { pathRect(c, 126, 132, 26, 40); }, hex(0xFFE08A));
  fillOnly(cr, [](cairo_t* c) { pathRect(c, 166, 132, 26, 40); }, hex(0xFFE08A));
  // A poster of the man himself beside the door.
  paint(cr, [](cairo_t* c) { pathRect(c, 222, 150, 60, 72); }, toon(hex(0xF5EEDC), 2.4));
  {
    Saved s(cr);
    cairo_rectangle(cr, 224, 152, 56, 68);
    cairo_clip(cr);
    cairo_translate(cr, 222, 150);
    cairo_scale(cr, 0.5, 0.5);
    HeroPose p;
    p.hip = {56, 100};
    p.lean = 4;
    p.armFront = 95, p.elbowFront = 50;  // a flex out in front of his grin
    p.armBack = -30, p.elbowBack = 100;
    p.face = HeroFace::Grin;
    p.ground = 150;
    drawHero(cr, p);
  }
}

void drawTrainingSky(cairo_t* cr) {
  fillVerticalGradient(cr, 0, 0, 720, 384, {{0.0, hex(0x5DADE2)}, {0.7, hex(0xD6EAF8)}, {1.0, hex(0xFDEBD0)}});
  Prng rnd = Prng::forName("tutoSky");
  for (int i = 0; i < 4; ++i) {
    const double x = 90 + i * 180 + rnd.range(-30, 30), y = 60 + rnd.range(0, 90);
    paintMerged(cr, [&](cairo_t* c) {
      pathRoundRect(c, x - 50, y, 100, 16, 8);
      pathEllipse(c, x - 12, y, 26, 16);
      pathEllipse(c, x + 16, y - 4, 22, 16);
    }, toon(hex(0xFFFFFF), hex(0xD6EAF8), 2.0));
  }
  // Stands of a training field far away, with bunting.
  fillOnly(cr, [](cairo_t* c) { pathRect(c, 0, 250, 720, 134); }, hex(0x7DBE6B));
  strokeLine(cr, {{0, 250}, {720, 250}}, kInk, 2.4, false);
  for (int i = 0; i < 6; ++i) {
    const double x = 20 + i * 120;
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{x, 250}, {x + 12, 200}, {x + 92, 200}, {x + 104, 250}}); }, toon(hex(0xB3B6B7), 2.4));
    for (int r = 1; r < 4; ++r) strokeLine(cr, {{x + 12 - r * 3.0 + 3, 200 + r * 12.5}, {x + 92 + r * 3.0 - 3, 200 + r * 12.5}}, hex(0x7F8C8D), 1.6);
  }
  std::vector<Pt> rope;
  for (int i = 0; i <= 36; ++i) rope.push_back({i * 20.0, 150 + 8 * std::sin(i * 0.9)});
  strokeLine(cr, rope, kInk, 1.6);
  const Rgb flags[] = {hex(0xE74C3C), hex(0xF1C40F), hex(0x3498DB), hex(0x2ECC71)};
  for (int i = 0; i < 36; ++i) {
    const Pt p = rope[static_cast<std::size_t>(i)];
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{p.x + 3, p.y}, {p.x + 17, p.y + 1}, {p.x + 10, p.y + 14}}); }, flat(flags[i % 4], 1.4));
  }
}

void drawTrack(cairo_t* cr) {
  const double w = 40;
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 150); }, hex(0x6B8F4E));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 100); }, hex(0xC0504D));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 5); }, shadeOf(hex(0xC0504D), 0.2));
  for (double y : {30.0, 66.0}) fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, y, w, 3); }, hex(0xFDFEFE));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 100, w, 10); }, hex(0xEDEDED));
  strokeLine(cr, {{0, 100}, {w, 100}}, kInk, 2.2, false);
  strokeLine(cr, {{0, 110}, {w, 110}}, kInk, 2.4, false);
  for (double x = 4; x < w; x += 9) strokeLine(cr, {{x, 112}, {x + 2, 120}}, hex(0x4E7A38), 1.6);
}

}  // namespace

void addIntroAndTutorialAssets(std::vector<Asset>& out) {
  out.push_back(plain("decors/intro/introDefilement_1.png", 671, 425, [](cairo_t* cr, int) { drawStreet(cr, 1); }, true));
  out.push_back(plain("decors/intro/introDefilement_2.png", 671, 425, [](cairo_t* cr, int) { drawStreet(cr, 2); }, true));
  out.push_back(plain("decors/intro/batimentBrunt.png", 318, 231, [](cairo_t* cr, int) { drawGym(cr); }));
  out.push_back(plain("decors/tutorial/backSky.png", 720, 384, [](cairo_t* cr, int) { drawTrainingSky(cr); }, true));
  out.push_back(plain("decors/tutorial/ground.png", 40, 150, [](cairo_t* cr, int) { drawTrack(cr); }, true));
}

}  // namespace brunt::artgen
