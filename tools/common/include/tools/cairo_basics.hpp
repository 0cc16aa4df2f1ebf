#pragma once
// The painting basics both art generators stand on: colours, the rounded rectangle and
// the ellipse paths, and the font options every picture's text is drawn with.
#include <cairo.h>

#include <cstdint>

namespace brunt::tools {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
  return {static_cast<double>((v >> 16) & 0xFF) / 255.0, static_cast<double>((v >> 8) & 0xFF) / 255.0,
          static_cast<double>(v & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path builders (they add to the current path; nothing is painted). The corner radius is
// held to half the shorter side; an ellipse with no width or height adds nothing.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Grey antialiasing and no hinting, so the letters come out the same whatever the
// machine's font settings are.
void useUnhintedText(cairo_t* cr);

}  // namespace brunt::tools
