/*
 * Draws small comic shapes as cairo paths and keeps no state between calls. speedLines and crack
 * draw from the caller's generator and move it on, so their place among other draws affects what
 * follows, while smokePlume seeds its own. The other shapes are fixed by their arguments, so a
 * caller animates them by changing size, alpha, phase or rotation from frame to frame.
 */
#include "fx_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace brunt::artgen {

void speedLines(cairo_t* cr, Pt front, double height, double length, Prng& rnd, int count, double alpha) {
  Saved keep(cr);
  for (int i = 0; i < count; ++i) {
    // Each streak keeps to its own band: with height 100 and count 5, the first lies 2 to 18 below
    // the top.
    const double y = front.y - height / 2 + height * (i + rnd.range(0.1, 0.9)) / count;
    const double x0 = front.x - rnd.range(0, length * 0.35);
    const double len = length * rnd.range(0.45, 1.0);
    const double w = rnd.range(1.6, 3.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y - w / 2);
    // The streak tapers to a point here, at most 1.35 * length behind `front`.
    cairo_line_to(cr, x0 - len, y);
    cairo_line_to(cr, x0, y + w / 2);
    cairo_close_path(cr);
    setColor(cr, kInk, alpha * 0.85);
    cairo_set_line_width(cr, 1.2);
    // The path is kept for the white fill, which then covers the inner half of the ink line.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xFFFFFF), alpha);
    cairo_fill(cr);
  }
}

void dustPuff(cairo_t* cr, Pt c, double r, Rgb colour, double alpha, int lobes, double spin) {
  if (r <= 0.2) return;
  Style st = toon(colour, 2.2);
  st.alpha = alpha;
  st.shadeOffset = {-r * 0.18, -r * 0.18};
  paintMerged(cr, [&](cairo_t* k) {
    pathEllipse(k, c.x, c.y, r * 0.75, r * 0.7);
    // `spin` is in radians. The lobes reach about 1.03 r sideways and 0.9 r up and down; with no
    // lobes the middle ellipse remains.
    for (int i = 0; i < lobes; ++i) {
      const double a = spin + 2 * std::numbers::pi * i / lobes;
      pathEllipse(k, c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.45, r * 0.48, r * 0.45);
    }
  }, st);
}

void smokePlume(cairo_t* cr, Pt base, double height, double r, unsigned seed) {
  Prng rnd(seed * 2246822519u + 11u);
  const Rgb dark = hex(0x77717C), pale = hex(0xD4D0D8);
  // Must stay at 2 or more, since t divides by kPuffs - 1.
  constexpr int kPuffs = 5;
  for (int i = kPuffs - 1; i >= 0; --i) {  // the highest, palest first, under the rest
    const double t = static_cast<double>(i) / (kPuffs - 1);
    const Pt c{base.x - t * height * 0.35 + rnd.range(-2, 2), base.y - t * height};
    // From bottom to top the radius goes from 0.6 r to 1.4 r, while the alpha falls from 0.8 to
    // 0.35.
    const double pr = r * (0.6 + 0.8 * t);
    const Rgb col = mix(dark, pale, t);
    Style st = toon(col, shadeOf(col, 0.12), 1.2);
    st.ink = shadeOf(col, 0.35);
    st.alpha = 0.8 - 0.45 * t;
    st.shadeOffset = {-pr * 0.15, -pr * 0.15};
    paintMerged(cr, [&](cairo_t* k) {
      pathEllipse(k, c.x, c.y, pr * 0.8, pr * 0.7);
      for (int l = 0; l < 3; ++l) {
        const double a = rnd.range(0, 6.283);
        pathEllipse(k, c.x + std::cos(a) * pr * 0.45, c.y + std::sin(a) * pr * 0.35, pr * 0.5, pr * 0.45);
      }
    }, st);
  }
}

void dizzyStars(cairo_t* cr, Pt head, double phase, double radius) {
  const Rgb gold = hex(0xFFD83B);
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * std::numbers::pi * (phase + i / 3.0);
    const Pt p{head.x + std::cos(a) * radius, head.y - 20 + std::sin(a) * radius * 0.35};
    // A positive sine puts the star on the lower, nearer side of the flattened orbit, where it
    // grows to 5.4; on the far side it shrinks to 3.
    const double s = 4.2 + 1.2 * std::sin(a);
    paint(cr, [&](cairo_t* k) { pathStar(k, p, s, s * 0.45, 5, -90 + phase * 200); }, flat(gold, 1.6));
  }
}

void impactBurst(cairo_t* cr, Pt c, double outer, double inner, int spikes, Rgb fill, double rotDeg) {
  std::vector<Pt> pts;
  for (int i = 0; i < spikes * 2; ++i) {
    // Even points are spikes, odd ones notches. The spikes' lengths repeat 0.8, 1.0, 0.95, 0.9,
    // 0.85 of `outer`, which looks uneven without a generator.
    const double r = (i % 2 == 0) ? outer * (0.8 + 0.2 * ((i * 7) % 5) / 4.0) : inner;
    const double a = deg2rad(rotDeg + 180.0 * i / spikes);
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  paint(cr, [&](cairo_t* k) { pathPoly(k, pts); }, flat(fill, 2.4));
}

void crack(cairo_t* cr, Pt from, double deg, double len, Prng& rnd, double width, Rgb colour) {
  std::vector<Pt> pts{from};
  Pt p = from;
  double travelled = 0;
  double dir = deg;
  // Steps of 12 to 28% of `len` make four to nine segments, and the last may overshoot `len`.
  while (travelled < len) {
    const double step = rnd.range(len * 0.12, len * 0.28);
    dir += rnd.range(-35, 35);
    // Keeps the turns from adding up: the line never strays more than 40 degrees from `deg`.
    dir = deg + std::clamp(dir - deg, -40.0, 40.0);
    p = p + limbDir(dir, step);
    pts.push_back(p);
    travelled += step;
    if (rnd.chance(0.35) && len > 10) {
      // The branch has its own generator, so more draws inside it would not shift the main line.
      Prng branch(rnd.next());
      std::vector<Pt> b{p, p + limbDir(dir + (branch.chance(0.5) ? 50 : -50), step * 0.7)};
      strokeLine(cr, b, colour, width * 0.7);
    }
  }
  strokeLine(cr, pts, colour, width);
}

void sparkle(cairo_t* cr, Pt c, double r, Rgb colour) {
  paint(cr, [&](cairo_t* k) {
    cairo_move_to(k, c.x, c.y - r);
    // Both control points sit together near the centre, which pulls each side inwards between two
    // tips.
    cairo_curve_to(k, c.x + r * 0.12, c.y - r * 0.12, c.x + r * 0.12, c.y - r * 0.12, c.x + r, c.y);
    cairo_curve_to(k, c.x + r * 0.12, c.y + r * 0.12, c.x + r * 0.12, c.y + r * 0.12, c.x, c.y + r);
    cairo_curve_to(k, c.x - r * 0.12, c.y + r * 0.12, c.x - r * 0.12, c.y + r * 0.12, c.x - r, c.y);
    cairo_curve_to(k, c.x - r * 0.12, c.y - r * 0.12, c.x - r * 0.12, c.y - r * 0.12, c.x, c.y - r);
    cairo_close_path(k);
  }, flat(colour, 1.4));
}

}  // namespace brunt::artgen
