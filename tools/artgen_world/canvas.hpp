#pragma once
// The painting toolkit every subject uses: colours, path builders and the house style
// of the world art (flat colour, one shade on the side away from the light, a bold dark
// outline of about 3 units).
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/cairo_basics.hpp"

namespace brunt::artgen {

using tools::hex;
using tools::mix;
using tools::pathEllipse;
using tools::pathRoundRect;
using tools::Rgb;
using tools::setColor;

// The shade of a colour: darker and slightly cooler, as in the shadow side of a cel.
Rgb shadeOf(Rgb c, double amount = 0.28);
// A lighter version for highlights.
Rgb lightOf(Rgb c, double amount = 0.35);

inline constexpr Rgb kInk = hex(0x1B1620);  // the outline colour
inline constexpr double kLine = 3.0;         // outline width at 1x

struct Pt {
  double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b);
Pt operator-(Pt a, Pt b);
Pt operator*(Pt a, double k);
// The point at `len` along a direction measured in degrees from straight down,
// positive angles swinging towards +x (the way the hero faces).
Pt limbDir(double degrees, double len = 1.0);
Pt rotated(Pt p, double degrees);
double deg2rad(double d);

using PathFn = std::function<void(cairo_t*)>;

// Path builders (they add to the current path; nothing is painted).
void pathRect(cairo_t* cr, double x, double y, double w, double h);
void pathPoly(cairo_t* cr, const std::vector<Pt>& pts);
// A closed shape through the points, rounded with Catmull-Rom curves.
void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, double tension = 0.5);
// A limb: the hull of two circles of radius ra at a and rb at b.
void pathCapsule(cairo_t* cr, Pt a, Pt b, double ra, double rb);

// How a shape is painted.
struct Style {
  Rgb fill;
  Rgb shade{};
  bool shaded = true;         // one shade, a crescent on the side away from the light
  Pt shadeOffset{-3.5, -3.5};  // where the lit part is moved to (up-left light)
  double line = kLine;         // 0: no outline
  Rgb ink = kInk;
  double alpha = 1.0;
};
Style flat(Rgb fill, double line = kLine);
Style toon(Rgb fill, double line = kLine);
Style toon(Rgb fill, Rgb shade, double line = kLine);

// Fills the shape, adds its shade and strokes its outline.
void paint(cairo_t* cr, const PathFn& path, const Style& st);
// For shapes made of overlapping pieces (clouds, foliage, smoke): one outline around the
// union, none inside.
void paintMerged(cairo_t* cr, const PathFn& path, const Style& st);
// Fills only (no outline, no shade).
void fillOnly(cairo_t* cr, const PathFn& path, Rgb c, double alpha = 1.0);
// A stroked line or polyline.
void strokeLine(cairo_t* cr, const std::vector<Pt>& pts, Rgb c, double width, bool round = true);

// Vertical gradient over a rectangle, from top colour to bottom colour.
void fillVerticalGradient(cairo_t* cr, double x, double y, double w, double h,
                          std::initializer_list<std::pair<double, Rgb>> stops);

// Saves the cairo state for a scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

// A little five-pointed star (dizzy stars, sparkles).
void pathStar(cairo_t* cr, Pt c, double outer, double inner, int points = 5, double rotDeg = -90);

}  // namespace brunt::artgen
