/*
 * Holds the measurements of the cars and paints them in layers from back to front. carModel fills
 * in the outlines, wheels and trim, and drawCar works on dented copies of the body and glass, so
 * the model itself stays unchanged. Later layers cover the raw edges of earlier ones, which makes
 * the drawing order matter: roof load, body, glass with the driver, fittings, wheels, smoke. Clips
 * keep the body's decoration and the driver inside their outlines, and those outlines are stroked
 * again afterwards.
 */
#include "car_painter.hpp"

#include <algorithm>
#include <cmath>

#include "fx_shapes.hpp"
#include "text.hpp"

namespace brunt::artgen {
namespace {

void drawWheel(cairo_t* cr, Pt c, double r, double wreck) {
  paint(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, r, r); }, toon(hex(0x25222B)));
  const Rgb rim = wreck > 0.5 ? hex(0x8D8A86) : hex(0xC9CED6);
  paint(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, r * 0.55, r * 0.55); }, toon(rim, 2.2));
  for (int i = 0; i < 5; ++i) {
    // Five spokes 72 degrees apart, ending at half the radius so they stay within the rim at 0.55.
    const double a = deg2rad(i * 72.0 + 18);
    strokeLine(cr, {c, {c.x + std::cos(a) * r * 0.5, c.y + std::sin(a) * r * 0.5}}, shadeOf(rim, 0.5), 1.4);
  }
  fillOnly(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, r * 0.16, r * 0.16); }, kInk);
}

void drawDriver(cairo_t* cr, const CarModel& m) {
  if (m.driver.x == 0 && m.driver.y == 0) return;
  const Pt d = m.driver;
  // The head is drawn in profile like the car: the lens, pupil and mouth all sit on the +x side of
  // its centre.
  paint(cr, [&](cairo_t* k) { pathEllipse(k, d.x, d.y, 8.5, 9.5); }, toon(hex(0xF2C9A0), 2.2));
  paint(cr, [&](cairo_t* k) { pathSmooth(k, {{d.x - 9, d.y - 1}, {d.x - 7, d.y - 9}, {d.x + 2, d.y - 11}, {d.x + 9, d.y - 6}, {d.x + 3, d.y - 5}, {d.x - 4, d.y - 2}}, 0.45); },
        toon(m.driverHair, 2.2));
  Style lens = flat(hex(0xDFF4FF), 1.6);
  paint(cr, [&](cairo_t* k) { pathEllipse(k, d.x + 4.5, d.y + 0.5, 3.4, 3.4); }, lens);
  fillOnly(cr, [&](cairo_t* k) { pathEllipse(k, d.x + 5.5, d.y + 1, 1.1, 1.2); }, kInk);
  strokeLine(cr, {{d.x + 4, d.y + 6}, {d.x + 7, d.y + 5.5}}, kInk, 1.4);
}

}  // namespace

// The window needs at least three points, in the order upper back, upper front, lower front, since
// the cracks, shine, door seam and roof fittings index those corners directly.
void drawCar(cairo_t* cr, const CarModel& m, double wreck, unsigned seed, bool smoke) {
  // One generator serves the body dents, then the glass, then the cracks, so a given seed repeats
  // the same wreck. Adding or reordering a draw changes everything after it.
  Prng rnd(seed * 7919u + 13u);
  // Dents push the outline in here and there.
  std::vector<Pt> body = m.body;
  std::vector<Pt> glass = m.window;
  if (wreck > 0) {
    // Points shift either way in x but only downwards in y, so the roof sinks and never bulges. At
    // wreck 0.5 that is up to 2 sideways and 3 down.
    for (auto& p : body) p = p + Pt{rnd.range(-4, 4) * wreck, rnd.range(0, 6) * wreck};
    for (auto& p : glass) p = p + Pt{rnd.range(-2, 2) * wreck, rnd.range(0, 3) * wreck};
  }
  const Rgb paintCol = wreck > 0 ? mix(m.paint, hex(0x4A403C), 0.35 * wreck) : m.paint;

  // Shadow on the road.
  fillOnly(cr, [&](cairo_t* k) { pathEllipse(k, (m.wheelA + m.wheelB) / 2, 99, (m.wheelB - m.wheelA) / 2 + 40, 4); }, kInk,
           0.25);
  // Far wheels peek out under the body.
  if (m.extra == CarExtra::Surfboard)
  {
    // The two struts end at the roof line, and the body painted next covers their feet.
    strokeLine(cr, {{40, 14}, {40, 8}}, kInk, 3.0);
    strokeLine(cr, {{120, 14}, {120, 8}}, kInk, 3.0);
    paint(cr, [&](cairo_t* k) { pathSmooth(k, {{14, 6}, {90, 1}, {170, 5}, {90, 10}}, 0.5); }, toon(hex(0xF7DC6F)));
    strokeLine(cr, {{30, 5.5}, {150, 5}}, hex(0xE74C3C), 1.6);
  }

  paint(cr, [&](cairo_t* k) { pathPoly(k, body); }, toon(paintCol));
  // A darker band along the sills gives the body its roundness.
  {
    Saved s(cr);
    // The preceding paint left the path empty, so the clip is the body alone. The band and flames
    // can then run far past the edges and still be cut to the dented shape.
    pathPoly(cr, body);
    cairo_clip(cr);
    fillOnly(cr, [&](cairo_t* k) { pathRect(k, -10, 74, 240, 40); }, shadeOf(paintCol, 0.18));
    strokeLine(cr, {{-10, 74}, {240, 74}}, shadeOf(paintCol, 0.45), 1.4);
    if (m.extra == CarExtra::Flames) {
      for (int i = 0; i < 4; ++i) {
        // Each flame starts 14 further forward, from 120 to 162, and its tips trail back over the
        // one before. The root at y 74 meets the top of the sill band.
        const double x = 120 + i * 14.0;
        paint(cr, [&](cairo_t* k) { pathPoly(k, {{x, 74}, {x - 30, 60 - i * 2.0}, {x - 12, 66}, {x - 24, 50}, {x + 6, 68}}); },
              flat(i % 2 ? hex(0xF39C12) : hex(0xF1C40F), 1.4));
      }
    }
  }
  {
    // Re-stroke so the band sits inside the outline.
    Saved s(cr);
    cairo_new_path(cr);
    pathPoly(cr, body);
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kInk);
    cairo_stroke(cr);
  }
  // Glass, the driver behind it, and its shine (or its cracks).
  {
    Saved s(cr);
    pathPoly(cr, glass);
    // The clip cuts the driver's head off at the window edge, so a head larger than the visible
    // glass still looks seated inside.
    cairo_clip(cr);
    fillOnly(cr, [&](cairo_t* k) { pathRect(k, -10, -10, 240, 120); }, wreck > 0 ? hex(0x6F8696) : hex(0x9FD3F0));
    // Cracks begin at any wreck above 0 but the driver goes only at 0.5, so a lightly damaged car
    // shows the driver behind cracked glass.
    if (wreck < 0.5) drawDriver(cr, m);
    if (wreck > 0) {
      // The middle of the window's diagonal: corners (102, 30) and (142, 48) give (122, 39).
      const Pt c = glass[0] * 0.5 + glass[2] * 0.5;
      // Cracks start 60 degrees apart and shift by at most 40, so neighbours keep at least 20
      // degrees between them.
      for (int i = 0; i < 6; ++i) crack(cr, c, i * 60.0 + rnd.range(0, 40), 20, rnd, 1.2, hex(0xFFFFFF));
    } else {
      const Pt a = glass[0], b = glass[1];
      strokeLine(cr, {{a.x + 8, b.y + 18}, {a.x + 20, b.y + 2}}, hex(0xFFFFFF), 3.0);
    }
  }
  {
    Saved s(cr);
    cairo_new_path(cr);
    pathPoly(cr, glass);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kInk);
    cairo_stroke(cr);
  }
  // Door seam and handle.
  if (m.doorX > 0) {
    // The seam hangs from the lower front corner of the dented glass, so its top follows the
    // window down in a wreck.
    strokeLine(cr, {{m.doorX, glass[2].y - 2}, {m.doorX + 2, 82}}, shadeOf(paintCol, 0.6), 1.6);
    paint(cr, [&](cairo_t* k) { pathRoundRect(k, m.doorX - 16, 58, 9, 3.5, 1.5); }, flat(hex(0xD5D8DC), 1.4));
  }
  // Lights and bumpers.
  double frontX = -1e9, backX = 1e9;
  // Measured on the dented body so that the fittings stay attached to it. An undented body from 6
  // to 206 puts the headlight at 197 to 205 and lets the front bumper stick out to 208.
  for (const Pt& p : body) frontX = std::max(frontX, p.x), backX = std::min(backX, p.x);
  paint(cr, [&](cairo_t* k) { pathRoundRect(k, frontX - 9, 62, 8, 7, 2); }, flat(hex(0xFFF3A0), 2.0));
  paint(cr, [&](cairo_t* k) { pathRoundRect(k, backX + 1, 60, 6, 8, 2); }, flat(hex(0xE74C3C), 2.0));
  paint(cr, [&](cairo_t* k) { pathRoundRect(k, frontX - 12, 78, 14, 7, 3); }, toon(hex(0xC9CED6), 2.4));
  paint(cr, [&](cairo_t* k) { pathRoundRect(k, backX - 2, 78, 12, 7, 3); }, toon(hex(0xC9CED6), 2.4));

  switch (m.extra) {
    case CarExtra::Fins:
      paint(cr, [&](cairo_t* k) { pathPoly(k, {{backX + 2, 52}, {backX - 2, 36}, {backX + 28, 52}}); }, toon(paintCol));
      strokeLine(cr, {{backX + 10, 66}, {frontX - 20, 66}}, hex(0xFFFFFF), 3.0);
      break;
    case CarExtra::TaxiSign: {
      // The sign stands on the roof: with the taxi's upper front glass corner at y 30, top is 24
      // and the sign spans 12 to 24, with its text centred at 18.
      const double top = glass[1].y - 6;
      paint(cr, [&](cairo_t* k) { pathRoundRect(k, 88, top - 12, 36, 12, 3); }, toon(hex(0xF4D03F), 2.4));
      TextStyle t;
      t.font = Font::FrancoisOne;
      t.size = 9;
      t.fill = kInk;
      drawTextCentred(cr, "TAXI", {106, top - 6}, t);
      break;
    }
    case CarExtra::CargoLogo: {
      TextStyle t;
      t.font = Font::Umbrage;
      t.size = 17;
      t.fill = hex(0xFFFFFF);
      t.outline = 1.6;
      Saved s(cr);
      drawTextFitted(cr, m.logo, {72, 44}, 110, t);
      break;
    }
    case CarExtra::RoofRack:
      strokeLine(cr, {{glass[0].x - 6, glass[1].y - 8}, {glass[2].x - 20, glass[1].y - 8}}, kInk, 3.0);
      // The luggage rests on the rail: an upper front glass corner at y 21 puts the rail at 13 and
      // the box from -1 to 13.
      paint(cr, [&](cairo_t* k) { pathRoundRect(k, glass[0].x - 2, glass[1].y - 22, 60, 14, 4); }, toon(hex(0x7E5109)));
      break;
    default:
      break;
  }
  // Centring each wheel one radius above y 100 makes wheels of any size touch the ground.
  drawWheel(cr, {m.wheelA, 100 - m.wheelR}, m.wheelR, wreck);
  drawWheel(cr, {m.wheelB, 100 - m.wheelR}, m.wheelR, wreck);
  // The smoke starts 30 behind the front and higher up as damage grows: y 36 at wreck 0.5, y 26 at
  // wreck 1.
  if (smoke && wreck > 0.3) smokePlume(cr, {frontX - 30, 46 - 20 * wreck}, 26 * wreck, 9 * wreck, seed + 5u);
}

// Fields a branch leaves alone keep the CarModel defaults, such as wheels at 45 and 160 for the
// hatchback. A number other than 1 selects a folder's second car, and an unknown folder gets an
// endless car instead of an error.
CarModel carModel(const std::string& folder, int number) {
  CarModel m;
  if (folder == "road66" && number == 1) {  // a pickup with a sun-bleached paint job
    // Like the other bodies, this one runs from the lower back over the roof to the lower front;
    // closing the polygon draws the underside.
    m.body = {{8, 84}, {6, 50}, {90, 50}, {96, 24}, {130, 22}, {150, 48}, {196, 54}, {206, 66}, {204, 84}};
    m.window = {{102, 30}, {127, 29}, {142, 48}, {102, 48}};
    m.doorX = 148;
    m.wheelA = 42, m.wheelB = 168, m.wheelR = 16;
    m.paint = hex(0x2BB3A3);
    m.driver = {116, 40};
  } else if (folder == "road66") {  // a long cruiser with fins
    m.body = {{6, 84}, {6, 54}, {62, 50}, {76, 28}, {124, 26}, {144, 50}, {198, 56}, {208, 70}, {206, 84}};
    m.window = {{84, 33}, {120, 32}, {136, 50}, {80, 50}};
    m.doorX = 132;
    m.wheelA = 46, m.wheelB = 164, m.wheelR = 14;
    m.paint = hex(0xF06292);
    m.extra = CarExtra::Fins;
    m.driver = {110, 42};
    m.driverHair = hex(0xE8B64A);
  } else if (folder == "montreal" && number == 1) {  // a little hatchback
    m.body = {{10, 84}, {8, 38}, {32, 20}, {112, 20}, {142, 46}, {196, 54}, {206, 68}, {204, 84}};
    m.window = {{30, 27}, {108, 26}, {132, 46}, {22, 46}};
    m.doorX = 100;
    m.paint = hex(0xE67E22);
    m.driver = {96, 38};
  } else if (folder == "montreal") {  // a delivery van
    m.body = {{6, 86}, {6, 8}, {148, 8}, {168, 40}, {200, 50}, {206, 86}};
    m.window = {{150, 16}, {162, 16}, {178, 44}, {150, 44}};
    m.wheelA = 40, m.wheelB = 170, m.wheelR = 15;
    m.paint = hex(0xB03A2E);
    m.extra = CarExtra::CargoLogo;
    m.logo = "POUTINE EXPRESS";
    m.driver = {160, 34};
  } else if (folder == "paris" && number == 1) {  // a tiny rounded city car
    m.body = {{22, 86}, {18, 42}, {44, 16}, {118, 14}, {150, 44}, {188, 52}, {196, 86}};
    m.window = {{46, 22}, {114, 21}, {138, 44}, {30, 44}};
    m.doorX = 112;
    m.wheelA = 52, m.wheelB = 160, m.wheelR = 15;
    m.paint = hex(0x85C1E9);
    m.extra = CarExtra::RoofRack;
    m.driver = {102, 36};
  } else if (folder == "paris") {  // a black taxi
    m.body = {{6, 84}, {6, 52}, {50, 48}, {70, 26}, {128, 24}, {150, 48}, {198, 54}, {208, 68}, {206, 84}};
    m.window = {{78, 31}, {124, 30}, {140, 48}, {70, 48}};
    m.doorX = 112;
    m.paint = hex(0x2C3E50);
    m.extra = CarExtra::TaxiSign;
    m.driver = {118, 40};
    m.driverHair = hex(0xB3341F);
  } else if (number == 1) {  // endless: a low sports coupe with flames
    m.body = {{6, 86}, {8, 56}, {60, 50}, {92, 32}, {130, 32}, {156, 52}, {200, 60}, {210, 72}, {208, 86}};
    m.window = {{98, 37}, {126, 36}, {144, 52}, {88, 52}};
    m.doorX = 140;
    m.wheelA = 44, m.wheelB = 168, m.wheelR = 15;
    m.paint = hex(0x8E44AD);
    m.extra = CarExtra::Flames;
    m.driver = {120, 46};
  } else {  // endless: a camper van with a surfboard
    m.body = {{6, 86}, {8, 16}, {150, 14}, {176, 44}, {204, 52}, {208, 86}};
    m.window = {{152, 22}, {166, 22}, {184, 46}, {152, 46}};
    m.wheelA = 42, m.wheelB = 172, m.wheelR = 15;
    m.paint = hex(0x48C9B0);
    m.extra = CarExtra::Surfboard;
    m.driver = {162, 36};
    m.driverHair = hex(0x1E1612);
  }
  return m;
}

}  // namespace brunt::artgen
