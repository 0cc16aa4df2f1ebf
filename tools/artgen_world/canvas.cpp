/*
 * Turns points and radii into cairo paths and paints them as cel-style shapes. Path builders only
 * append to the current path; the painters that take a callback clear the path first and may run
 * the callback up to three times, so it must draw the same shape on each run. Colours, clips and
 * transforms set while painting are undone by Saved, but cairo_save does not cover the path, so
 * those painters leave it empty themselves.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brunt::artgen {

Rgb shadeOf(Rgb c, double amount) {
  // Towards a dark violet rather than black: shadows stay colourful.
  const Rgb dusk{0.16, 0.10, 0.26};
  // The default 0.28 reaches mix as a weight of 0.35, and an amount of 0.8 already gives 1.
  return mix(c, dusk, amount * 1.25);
}

Rgb lightOf(Rgb c, double amount) {
  const Rgb warm{1.0, 0.98, 0.90};
  return mix(c, warm, amount);
}

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

double deg2rad(double d) { return d * std::numbers::pi / 180.0; }

Pt limbDir(double degrees, double len) {
  const double a = deg2rad(degrees);
  // Sine goes to x and cosine to y because 0 degrees is straight down: 90 degrees with len 10
  // gives about (10, 0).
  return {std::sin(a) * len, std::cos(a) * len};
}

// With y growing downwards, positive angles turn clockwise on screen, so (0, 1) by 90 becomes (-1,
// 0). That is the opposite sense to limbDir.
Pt rotated(Pt p, double degrees) {
  const double a = deg2rad(degrees);
  const double c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

void pathRect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void pathPoly(cairo_t* cr, const std::vector<Pt>& pts) {
  if (pts.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
  const std::size_t n = pts.size();
  if (n < 3) {
    pathPoly(cr, pts);
    return;
  }
  const double k = tension / 3.0;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap round because the shape is closed; adding n before subtracting 1 keeps the
    // unsigned index from underflowing at i = 0.
    const Pt p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    // Each control point follows the chord between a point's two neighbours. The default tension
    // of 0.5 makes k 1/6, the usual Catmull-Rom to Bezier factor.
    const Pt c1 = p1 + (p2 - p0) * k;
    const Pt c2 = p2 - (p3 - p1) * k;
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void pathCapsule(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double d = std::hypot(dx, dy);
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  // When one circle lies inside the other, the hull is just the larger circle. Leaving here also
  // keeps the division below away from zero and the acos argument within -1 to 1.
  if (d < 1e-6 || d <= std::fabs(ra - rb)) {
    const double r = std::max(ra, rb);
    const Pt c = ra >= rb ? a : b;
    cairo_arc(cr, c.x, c.y, r, 0, 2 * pi);
    cairo_close_path(cr);
    return;
  }
  const double base = std::atan2(dy, dx);
  // Angle from the axis to the tangent points: equal radii give 90 degrees, while ra 10, rb 5 and
  // d 10 give 60. The first arc then takes the long way round a, cairo_arc joins it to the second
  // with one straight side, and closing the path draws the other.
  const double off = std::acos((ra - rb) / d);
  cairo_arc(cr, a.x, a.y, ra, base + off, base - off + 2 * pi);
  cairo_arc(cr, b.x, b.y, rb, base - off, base + off);
  cairo_close_path(cr);
}

Style flat(Rgb fill, double line) {
  Style s;
  s.fill = fill;
  s.shaded = false;
  s.line = line;
  return s;
}

Style toon(Rgb fill, double line) {
  Style s;
  s.fill = fill;
  s.shade = shadeOf(fill);
  s.line = line;
  return s;
}

Style toon(Rgb fill, Rgb shade, double line) {
  Style s;
  s.fill = fill;
  s.shade = shade;
  s.line = line;
  return s;
}

void paint(cairo_t* cr, const PathFn& path, const Style& st) {
  Saved keep(cr);
  // Fill and outline overlap, so they are drawn opaque into a group and faded once at the end; the
  // pop below must keep this same condition.
  if (st.alpha < 1.0) cairo_push_group(cr);
  cairo_new_path(cr);
  path(cr);
  if (st.shaded) {
    {
      Saved inner(cr);
      // The clip stays where it was set when the translation follows, so the moved lit copy cannot
      // spill over the outline.
      cairo_clip_preserve(cr);
      setColor(cr, st.shade);
      cairo_fill(cr);
      // The lit part is the same shape moved towards the light; what it leaves uncovered
      // inside the outline is the shade.
      cairo_translate(cr, st.shadeOffset.x, st.shadeOffset.y);
      path(cr);
      setColor(cr, st.fill);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    path(cr);
  } else {
    setColor(cr, st.fill);
    cairo_fill_preserve(cr);
  }
  if (st.line > 0) {
    cairo_set_line_width(cr, st.line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, st.ink);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  if (st.alpha < 1.0) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, st.alpha);
  }
}

void paintMerged(cairo_t* cr, const PathFn& path, const Style& st) {
  Saved keep(cr);
  if (st.alpha < 1.0) cairo_push_group(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  path(cr);
  if (st.line > 0) {
    // Twice the width, because the fill below covers the inner half along with the lines between
    // pieces. A line of 3 is stroked at 6 and leaves 3 outside the union.
    cairo_set_line_width(cr, st.line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, st.ink);
    cairo_stroke_preserve(cr);
  }
  {
    Saved inner(cr);
    cairo_clip_preserve(cr);
    setColor(cr, st.shaded ? st.shade : st.fill);
    cairo_fill(cr);
    if (st.shaded) {
      cairo_translate(cr, st.shadeOffset.x, st.shadeOffset.y);
      path(cr);
      setColor(cr, st.fill);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  if (st.alpha < 1.0) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, st.alpha);
  }
}

void fillOnly(cairo_t* cr, const PathFn& path, Rgb c, double alpha) {
  Saved keep(cr);
  cairo_new_path(cr);
  path(cr);
  setColor(cr, c, alpha);
  cairo_fill(cr);
}

void strokeLine(cairo_t* cr, const std::vector<Pt>& pts, Rgb c, double width, bool round) {
  if (pts.size() < 2) return;
  Saved keep(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, c);
  cairo_stroke(cr);
}

void fillVerticalGradient(cairo_t* cr, double x, double y, double w, double h,
                          std::initializer_list<std::pair<double, Rgb>> stops) {
  Saved keep(cr);
  cairo_pattern_t* pat = cairo_pattern_create_linear(0, y, 0, y + h);
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(pat, at, c.r, c.g, c.b);
  cairo_set_source(cr, pat);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // The context holds its own reference to the pattern as its source, so this only gives up the
  // creator's.
  cairo_pattern_destroy(pat);
}

void pathStar(cairo_t* cr, Pt c, double outer, double inner, int points, double rotDeg) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Outer and inner corners alternate every 180 / points degrees, 36 for five points; a rotation
    // of -90 puts the first tip at the top.
    const double a = deg2rad(rotDeg + 180.0 * i / points);
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  pathPoly(cr, pts);
}

}  // namespace brunt::artgen
