// The opening pictures: the studio screen (steel backdrop, gear and the name that types
// itself in) and the game's logo, "THE BRUNT".
#include <cmath>
#include <numbers>
#include <string>

#include "asset.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"

namespace brunt::artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kStudio = "BRUNT WORKS";

// The gradient goes down first because the seams and rivets are drawn straight over it. Seams
// start at x 0, 135, 270, 405 and 540, making five plates, each with twelve rows of rivets from y
// 12 to y 364.
void drawBackdrop(cairo_t* cr) {
  const double w = 675, h = 384;
  // The corners lie about 388 from the centre, inside the outer radius of 420, so even they stop
  // just short of the darkest colour.
  cairo_pattern_t* pat = cairo_pattern_create_radial(w / 2, h / 2, 20, w / 2, h / 2, 420);
  cairo_pattern_add_color_stop_rgb(pat, 0, 0.22, 0.26, 0.33);
  cairo_pattern_add_color_stop_rgb(pat, 1, 0.07, 0.08, 0.11);
  cairo_set_source(cr, pat);
  cairo_paint(cr);
  // The context holds its own reference to the pattern once it is the source, so this drops only
  // the one taken at creation.
  cairo_pattern_destroy(pat);
  // Riveted steel plates.
  for (double x = 0; x < w; x += 135) {
    strokeLine(cr, {{x, 0}, {x, h}}, hex(0x0D0F14), 2.0, false);
    for (double y = 12; y < h; y += 32) {
      fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, x + 8, y, 2.4, 2.4); }, hex(0x4A5566));
      // 127 is 8 short of the next seam, which mirrors the rivet 8 past this one.
      fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, x + 127, y, 2.4, 2.4); }, hex(0x4A5566));
    }
  }
  strokeLine(cr, {{0, 96}, {w, 96}}, hex(0x0D0F14), 2.0, false);
  strokeLine(cr, {{0, 288}, {w, 288}}, hex(0x0D0F14), 2.0, false);
}

// Adds the outline to the path and leaves the painting to the caller. Each tooth gives four
// points: up from the root at 0.82 r, along the tip from 0.18 to 0.5 of the step, and down again
// at 0.68. With 12 teeth a step is 30 degrees, so the tip spans 5.4 to 15 degrees.
void pathGear(cairo_t* cr, Pt c, double r, int teeth, double rot) {
  std::vector<Pt> pts;
  for (int i = 0; i < teeth; ++i) {
    const double a0 = rot + 2 * kPi * i / teeth;
    const double step = 2 * kPi / teeth;
    for (auto [t, rr] : std::vector<std::pair<double, double>>{{0.0, r * 0.82}, {0.18, r}, {0.5, r}, {0.68, r * 0.82}}) {
      const double a = a0 + step * t;
      pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
  }
  pathPoly(cr, pts);
}

void drawGearPlate(cairo_t* cr) {
  // Two interlocked gears behind the studio name.
  const Rgb steel = hex(0x8A96A8);
  for (auto [c, r, teeth, rot] : std::vector<std::tuple<Pt, double, int, double>>{{{56, 43}, 38, 12, 0.1}, {{150, 47}, 30, 10, 0.3}}) {
    paint(cr, [&](cairo_t* k) {
      pathGear(k, c, r, teeth, rot);
      // Without a new sub-path cairo would join the gear to the arc with a line. The arc runs
      // against the direction of the teeth, so the default winding rule leaves it as a hole.
      cairo_new_sub_path(k);
      cairo_arc_negative(k, c.x, c.y, r * 0.32, 0, -2 * kPi);
    }, toon(steel));
    paint(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, r * 0.55, r * 0.55); }, flat(shadeOf(steel, 0.2), 2.0));
    fillOnly(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, r * 0.32, r * 0.32); }, hex(0x1B1F27));
  }
}

void drawStudioName(cairo_t* cr, int f) {
  // The letters punch in one after the other; the last frame shows the whole name.
  const std::string name = kStudio;
  const int letters = static_cast<int>(name.size());
  // Counts letters with a fraction, and its 20 must equal the frame count set in addLogoAssets.
  // The name has 11 characters, so frame 3 gives 2.2: two letters settled and the third a fifth of
  // the way in.
  const double shown = letters * (f + 1) / 20.0;
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 38;
  t.fill = hex(0xF5C542);
  t.outline = 2.2;
  t.tracking = 3;
  // Sized to fit the frame; then each letter's place on the full line is measured and
  // those already in are drawn.
  Pt full = measureText(cr, name, t);
  if (full.x > 184) {
    // Size and tracking shrink by the same factor to keep the spacing in proportion, and the width
    // is measured again because the centring below depends on it.
    t.size *= 184 / full.x;
    t.tracking *= 184 / full.x;
    full = measureText(cr, name, t);
  }
  double x = 101 - full.x / 2;
  for (int i = 0; i < letters; ++i) {
    const std::string ch = name.substr(static_cast<std::size_t>(i), 1);
    const double cw = measureText(cr, ch, t).x;
    const double k = shown - i;
    if (k > 0) {
      // An arriving letter shrinks from 1.6 times its size to its own size; at k 0.2 the scale is
      // 1.48.
      const double scale = k >= 1 ? 1.0 : 1.6 - 0.6 * k;
      Saved s(cr);
      cairo_translate(cr, x + cw / 2, 19.5);
      cairo_scale(cr, scale, scale);
      drawTextCentred(cr, ch, {0, 0}, t);
    }
    x += cw + t.tracking;
  }
}

void drawGameLogo(cairo_t* cr) {
  const double w = 300, h = 188;
  // A jagged burst behind, like a wall giving way.
  impactBurst(cr, {w / 2, h / 2 + 6}, 96, 62, 14, hex(0xF5C542), 8);
  impactBurst(cr, {w / 2, h / 2 + 6}, 70, 50, 12, hex(0xE67E22), 20);
  // "THE" on a red banner, "BRUNT" huge beneath.
  paint(cr, [](cairo_t* c) { pathPoly(c, {{104, 24}, {196, 20}, {204, 52}, {98, 56}}); }, toon(hex(0xD7352B)));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 34;
  t.fill = hex(0xFFFFFF);
  t.outline = 2.2;
  t.tracking = 2;
  {
    Saved s(cr);
    cairo_translate(cr, 151, 38);
    // The banner's top edge climbs 4 over 92, about 2.5 degrees, so the word runs parallel to it.
    cairo_rotate(cr, deg2rad(-2.5));
    drawTextCentred(cr, "THE", {0, 0}, t);
  }
  // The style is reused from the small word, so "THE" has to be drawn before these fields change.
  t.size = 104;
  t.fill = hex(0xFFFFFF);
  t.outline = 4.5;
  t.shadow = 5;
  t.tracking = 1;
  {
    Saved s(cr);
    cairo_translate(cr, w / 2, 112);
    cairo_rotate(cr, deg2rad(-4));
    drawTextFitted(cr, "BRUNT", {0, 0}, 276, t);
  }
}

}  // namespace

void addLogoAssets(std::vector<Asset>& out) {
  out.push_back(plain("anim/backlogo.png", 675, 384, [](cairo_t* cr, int) { drawBackdrop(cr); }, true));
  out.push_back(plain("anim/LogoANIMGear.png", 201, 86, [](cairo_t* cr, int) { drawGearPlate(cr); }));
  Asset name = plain("anim/LogoANIM.png", 202, 39, drawStudioName);
  name.frames = 20;
  name.frameW2 = 402;
  name.frameH2 = 78;
  out.push_back(std::move(name));
  out.push_back(plain("anim/logo.png", 300, 188, [](cairo_t* cr, int) { drawGameLogo(cr); }));
}

}  // namespace brunt::artgen
