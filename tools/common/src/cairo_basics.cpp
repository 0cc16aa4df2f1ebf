/*
 * Small helpers on top of cairo that blend and set colours, add closed shapes to the current path
 * and turn off text hinting. The path helpers draw nothing themselves; the caller fills or
 * strokes.
 */
#include "tools/cairo_basics.hpp"

#include <algorithm>
#include <numbers>

namespace brunt::tools {

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
  if (alpha >= 1.0)
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
  else
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Half the shorter side is the largest radius that fits: a 10 by 4 box asked for 5 gets 2. A
  // negative radius becomes 0.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
  cairo_close_path(cr);
}

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale has no inverse and would put the context into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // The finished path outlives the restore, and a later stroke gets an even pen width instead of a
  // stretched one.
  cairo_restore(cr);
}

void useUnhintedText(cairo_t* cr) {
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace brunt::tools
