/*
 * Draws the scenery behind the artwork as layered vector shapes, each later shape covering part of
 * the earlier ones. backdrop picks a place, paints sky, distant features, ground and road from
 * back to front with the smaller shapes here, and returns a y position within the road area.
 * Variation comes from generators seeded by the caller, so the order of the random draws is part
 * of the picture.
 */
#include "scenes.hpp"

#include <cmath>

#include "tools/prng.hpp"

namespace brunt::artgen::scene {

using namespace kit;
namespace {
constexpr double kPi = 3.14159265358979323846;

// Runs one unit past the box on both sides, so no soft edge shows there; the caller is expected to
// clip.
void band(cairo_t* cr, Box b, double y0, double y1, Rgb c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x - 1, y0, b.w + 2, y1 - y0);
  colour(cr, c);
  cairo_fill(cr);
}

void road(cairo_t* cr, Box b, double top, Rgb asphalt, Rgb dash, double lw) {
  band(cr, b, top, b.bottom() + 1, asphalt);
  cairo_new_path(cr);
  cairo_move_to(cr, b.x - 1, top);
  cairo_line_to(cr, b.right() + 1, top);
  ink(cr, lw);
  const double mid = top + (b.bottom() - top) * 0.5;
  cairo_new_path(cr);
  // Dashes are half as long as their spacing, so gaps and dashes match: a box 180 wide has 10-unit
  // dashes every 20 units.
  for (double x = b.x + 4; x < b.right(); x += b.w / 9) cairo_rectangle(cr, x, mid - 1, b.w / 18, 2);
  colour(cr, dash);
  cairo_fill(cr);
}

}  // namespace

// Strokes the overlapping shapes at double width, then fills the same shapes in white. The fill
// hides the inner half of the stroke and the lines where shapes overlap, leaving one outline about
// lw thick.
void cloud(cairo_t* cr, double cx, double cy, double w, double lw) {
  auto path = [&] {
    circlePath(cr, cx - w * 0.25, cy, w * 0.2);
    circlePath(cr, cx, cy - w * 0.1, w * 0.26);
    circlePath(cr, cx + w * 0.26, cy + w * 0.02, w * 0.18);
    roundRect(cr, cx - w * 0.45, cy, w * 0.9, w * 0.18, w * 0.09);
  };
  cairo_new_path(cr);
  path();
  colour(cr, pal::ink);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  path();
  colour(cr, pal::white);
  cairo_fill(cr);
}

// x is the middle of the trunk and y the ground. The trunk runs half its width below y so the
// rounded foot can sink into the ground; in backdrop the road painted afterwards covers what hangs
// over it. The outline uses the same stroke-then-fill method as cloud.
void cactus(cairo_t* cr, double x, double y, double h, double lw) {
  const double w = h * 0.22;
  auto path = [&] {
    roundRect(cr, x - w / 2, y - h, w, h + w / 2, w / 2);
    roundRect(cr, x - w * 1.6, y - h * 0.72, w * 0.75, h * 0.36, w * 0.37);
    roundRect(cr, x - w * 1.6, y - h * 0.44, w * 1.4, w * 0.7, w * 0.35);
    roundRect(cr, x + w * 0.85, y - h * 0.85, w * 0.75, h * 0.4, w * 0.37);
    roundRect(cr, x + w * 0.2, y - h * 0.52, w * 1.4, w * 0.7, w * 0.35);
  };
  cairo_new_path(cr);
  path();
  colour(cr, pal::ink);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  path();
  colour(cr, pal::green.base);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w * 0.05, y - h + w * 0.3, w * 0.3, h - w * 0.4);
  colour(cr, pal::green.shade);
  cairo_fill(cr);
}

void routeShield(cairo_t* cr, double cx, double cy, double h, double lw) {
  const double w = h * 0.9;
  auto path = [&] {
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy - h / 2);
    cairo_curve_to(cr, cx + w / 2, cy + h * 0.1, cx + w * 0.3, cy + h * 0.35, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.35, cx - w / 2, cy + h * 0.1, cx - w / 2, cy - h / 2);
    cairo_close_path(cr);
  };
  cairo_new_path(cr);
  path();
  fillInk(cr, pal::white, lw);
  TextStyle s{Font::Umbrage, h * 0.2, pal::ink};
  textCentred(cr, s, cx, cy - h * 0.3, "ROUTE");
  TextStyle n{Font::Umbrage, h * 0.55, pal::ink};
  textCentred(cr, n, cx, cy + h * 0.08, "66");
}

void mapleLeaf(cairo_t* cr, double cx, double cy, double s, Rgb c, double lw) {
  // eleven points around, a stem below
  const double pts[][2] = {{0, -0.5},    {0.1, -0.3},  {0.26, -0.36}, {0.2, -0.12}, {0.46, -0.2},
                           {0.38, -0.04}, {0.44, 0.06}, {0.2, 0.12},   {0.24, 0.24}, {0.04, 0.2},
                           {0.03, 0.46},  {-0.03, 0.46}, {-0.04, 0.2}, {-0.24, 0.24}, {-0.2, 0.12},
                           {-0.44, 0.06}, {-0.38, -0.04}, {-0.46, -0.2}, {-0.2, -0.12}, {-0.26, -0.36},
                           {-0.1, -0.3}};
  cairo_new_path(cr);
  for (size_t i = 0; i < sizeof(pts) / sizeof(pts[0]); ++i) {
    // The points are fractions of s from the centre, with y downwards. The left half mirrors the
    // right, so a change to one side needs its twin on the other.
    const double x = cx + pts[i][0] * s, y = cy + pts[i][1] * s;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillInk(cr, c, lw);
}

void latticeTower(cairo_t* cr, double x, double y, double h, double lw) {
  const double base = h * 0.42;
  const Tone iron{hex(0x8c6a4f), hex(0x5e4532)};
  // Side is -1 or 1 and mirrors every x offset, giving both legs from one outline.
  auto leg = [&](int side) {
    const double sx = side;
    cairo_move_to(cr, x + sx * base / 2, y);
    cairo_curve_to(cr, x + sx * base * 0.3, y - h * 0.25, x + sx * h * 0.06, y - h * 0.55, x + sx * h * 0.02, y - h * 0.9);
    cairo_line_to(cr, x, y - h * 0.9);
    cairo_line_to(cr, x + sx * h * 0.005, y - h * 0.6);
    cairo_curve_to(cr, x + sx * h * 0.04, y - h * 0.4, x + sx * base * 0.14, y - h * 0.22, x + sx * base * 0.28, y);
    cairo_close_path(cr);
  };
  cairo_new_path(cr);
  leg(-1);
  leg(1);
  fillInk(cr, iron.base, lw);
  // the arch between the legs
  cairo_new_path(cr);
  cairo_move_to(cr, x - base * 0.3, y - h * 0.02);
  cairo_curve_to(cr, x - base * 0.2, y - h * 0.2, x + base * 0.2, y - h * 0.2, x + base * 0.3, y - h * 0.02);
  ink(cr, lw);
  // lattice
  cairo_new_path(cr);
  for (int i = 1; i < 8; ++i) {
    const double t = i / 9.0;
    const double yy = y - h * 0.9 * t;
    // The half width shrinks by a power curve to follow the bend of the legs. For i = 3, t is 1/3
    // and the half width is 0.21h * 0.523 + 0.02h, about 0.13h.
    const double half = base / 2 * std::pow(1 - t, 1.6) + h * 0.02;
    cairo_move_to(cr, x - half, yy);
    cairo_line_to(cr, x + half, yy - h * 0.09);
    cairo_move_to(cr, x + half, yy);
    cairo_line_to(cr, x - half, yy - h * 0.09);
  }
  colour(cr, iron.shade);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
  // the two platforms and the tip
  for (double t : {0.27, 0.55}) {
    const double yy = y - h * t;
    const double half = base / 2 * std::pow(1 - t, 1.7) + h * 0.04;
    cairo_new_path(cr);
    cairo_rectangle(cr, x - half, yy - h * 0.025, half * 2, h * 0.035);
    fillInk(cr, iron.shade, lw * 0.8);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - h * 0.9);
  cairo_line_to(cr, x, y - h);
  ink(cr, lw);
}

// Each building takes three random draws in order: width, height, tone. Adding or moving one
// changes every building after it. The boxes reach 2 units below b so that ground painted later
// hides their lower outline.
void skyline(cairo_t* cr, Box b, Tone t, std::uint64_t seed, double lw) {
  tools::Prng rng(seed);
  double x = b.x - 4;
  while (x < b.right()) {
    const double w = rng.range(b.w * 0.06, b.w * 0.13);
    const double h = rng.range(b.h * 0.35, b.h);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, b.bottom() - h, w, h + 2);
    fillInk(cr, rng.unit() < 0.5 ? t.base : t.shade, lw);
    // windows
    cairo_new_path(cr);
    for (double wy = b.bottom() - h + 4; wy < b.bottom() - 4; wy += 6)
      for (double wx = x + 3; wx < x + w - 3; wx += 5) cairo_rectangle(cr, wx, wy, 2, 3);
    colour(cr, hex(0xfff2b0), 0.8);
    cairo_fill(cr);
    // Steps back by one line width so neighbouring outlines overlap. lw must stay below the
    // narrowest building, 0.06 of b.w, or x would stop advancing.
    x += w - lw;
  }
}

void brickWall(cairo_t* cr, Box b, double brick, double lw, bool broken) {
  const double bh = brick * 0.5;
  int row = 0;
  // Rows are laid from the bottom up, so the bottom row is whole and the top row is the one cut to
  // fit.
  for (double y = b.bottom() - bh; y > b.y - bh; y -= bh, ++row) {
    const double off = (row % 2) ? brick / 2 : 0;
    for (double x = b.x - off; x < b.right(); x += brick) {
      // Leaves holes in the upper 55% of the wall only. Adding the row shifts the holes from
      // course to course: in row 4 the brick with index 2 is missing, as (2 + 4) % 3 is 0.
      if (broken && y < b.y + b.h * 0.55 && (static_cast<int>((x - b.x) / brick) + row) % 3 == 0) continue;
      cairo_new_path(cr);
      const double x0 = std::max(x, b.x), x1 = std::min(x + brick, b.right());
      const double y0 = std::max(y, b.y);
      // Slivers under half a unit are skipped, as they would be nothing but outline.
      if (x1 - x0 < 0.5 || b.bottom() - y0 < 0.5) continue;
      // Shortens a brick cut by the top edge: with bh = 10 and y 4 units above the box, the height
      // is 6.
      cairo_rectangle(cr, x0, y0, x1 - x0, std::min(bh, y + bh - y0));
      // The tone comes from row and position, not from a generator, so the same wall always has
      // the same dark bricks.
      fillInk(cr, ((row * 7 + static_cast<int>(x)) % 5 == 0) ? pal::brick.shade : pal::brick.base, lw);
    }
  }
}

// In a box 100 high starting at 0, the horizon is at 62 and the road starts at 80. The result is
// 55% of the way down the road, here 91, except for Endless, which returns 94.
double backdrop(cairo_t* cr, Box b, Place place, std::uint64_t seed, double lw) {
  tools::Prng rng(seed);
  const double horizon = b.y + b.h * 0.62;
  const double roadTop = b.y + b.h * 0.8;
  switch (place) {
    case Place::Road66: {
      band(cr, b, b.y, b.y + b.h * 0.3, hex(0xf5c77e));
      band(cr, b, b.y + b.h * 0.3, horizon, hex(0xf9dea6));
      cairo_new_path(cr);
      circlePath(cr, b.x + b.w * 0.78, b.y + b.h * 0.22, b.h * 0.11);
      fillInk(cr, hex(0xfff1c0), lw);
      // mesas
      const Tone mesa{hex(0xc8683e), hex(0x9b4a2a)};
      for (int i = 0; i < 3; ++i) {
        // Jitter, width and height are drawn in this order for each mesa; keep it, or the shapes
        // change for a given seed.
        const double mx = b.x + b.w * (0.12 + 0.32 * i) + rng.range(-8, 8);
        const double mw = b.w * rng.range(0.18, 0.28), mh = b.h * rng.range(0.14, 0.24);
        toned(cr, mesa, lw, -mw * 0.15, 0, [&] {
          polygonPath(cr, {mx - mw / 2, horizon + 1, mx - mw * 0.32, horizon - mh, mx + mw * 0.3, horizon - mh,
                           mx + mw / 2, horizon + 1});
        });
      }
      band(cr, b, horizon, roadTop, hex(0xe7b468));
      cairo_new_path(cr);
      cairo_move_to(cr, b.x - 1, horizon);
      cairo_line_to(cr, b.right() + 1, horizon);
      ink(cr, lw);
      cactus(cr, b.x + b.w * 0.08, roadTop - 2, b.h * 0.26, lw * 0.8);
      cactus(cr, b.x + b.w * 0.93, roadTop - 4, b.h * 0.18, lw * 0.7);
      road(cr, b, roadTop, hex(0x5b5650), hex(0xf8d35a), lw);
      break;
    }
    case Place::Montreal: {
      band(cr, b, b.y, horizon, hex(0xa9dcf4));
      cloud(cr, b.x + b.w * 0.22, b.y + b.h * 0.18, b.w * 0.18, lw * 0.8);
      // the mountain behind the town
      const Tone hill{hex(0x76b35a), hex(0x4f8a3d)};
      toned(cr, hill, lw, 0, -4, [&] {
        cairo_move_to(cr, b.x + b.w * 0.35, horizon);
        cairo_curve_to(cr, b.x + b.w * 0.5, b.y + b.h * 0.12, b.x + b.w * 0.8, b.y + b.h * 0.14, b.x + b.w * 1.05, horizon);
        cairo_close_path(cr);
      });
      cairo_new_path(cr);
      cairo_move_to(cr, b.x + b.w * 0.66, b.y + b.h * 0.22);
      cairo_line_to(cr, b.x + b.w * 0.66, b.y + b.h * 0.08);
      cairo_move_to(cr, b.x + b.w * 0.635, b.y + b.h * 0.12);
      cairo_line_to(cr, b.x + b.w * 0.685, b.y + b.h * 0.12);
      ink(cr, lw);
      // The town goes over the hill, and its box ends at the horizon so the band below covers the
      // buildings' feet. The altered seed gives skyline a sequence of its own.
      skyline(cr, {b.x, b.y + b.h * 0.3, b.w, horizon - b.y - b.h * 0.3}, {hex(0x8ea3bf), hex(0x6d7f9a)},
              seed ^ 0x11, lw * 0.8);
      band(cr, b, horizon, roadTop, hex(0xdfe7ec));
      mapleLeaf(cr, b.x + b.w * 0.12, b.y + b.h * 0.2, b.h * 0.2, pal::red.base, lw);
      road(cr, b, roadTop, hex(0x6a6e78), hex(0xffffff), lw);
      break;
    }
    case Place::Paris: {
      band(cr, b, b.y, horizon, hex(0xf3d6da));
      band(cr, b, b.y, b.y + b.h * 0.22, hex(0xd9c6e6));
      // The tower stands on the horizon and comes before the houses, which then hide its base.
      latticeTower(cr, b.x + b.w * 0.7, horizon, b.h * 0.6, lw * 0.8);
      // a row of cream houses with grey-blue roofs
      const Tone house{hex(0xf2e3c2), hex(0xd5c096)};
      const Tone roof{hex(0x7d8fa8), hex(0x5b6b82)};
      for (double x = b.x - 6; x < b.right(); x += b.w * 0.2) {
        const double w = b.w * 0.2, h = b.h * rng.range(0.2, 0.3);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, horizon - h, w, h + 2);
        fillInk(cr, house.base, lw * 0.8);
        cairo_new_path(cr);
        polygonPath(cr, {x - 1, horizon - h, x + w * 0.12, horizon - h - b.h * 0.07, x + w * 0.88,
                         horizon - h - b.h * 0.07, x + w + 1, horizon - h});
        fillInk(cr, roof.base, lw * 0.8);
        cairo_new_path(cr);
        for (double wx = x + w * 0.15; wx < x + w * 0.85; wx += w * 0.25)
          cairo_rectangle(cr, wx, horizon - h * 0.75, w * 0.12, h * 0.3);
        fillInk(cr, hex(0x9fc7e0), lw * 0.5);
      }
      band(cr, b, horizon, roadTop, hex(0xcfc6b8));
      road(cr, b, roadTop, hex(0x5f5a63), hex(0xffffff), lw);
      break;
    }
    case Place::Endless: {
      band(cr, b, b.y, b.y + b.h, hex(0x1f2a4d));
      band(cr, b, b.y + b.h * 0.35, horizon, hex(0x2c3a66));
      cairo_new_path(cr);
      for (int i = 0; i < 30; ++i) circlePath(cr, rng.range(b.x, b.right()), rng.range(b.y, horizon - 6), rng.range(0.4, 1.1));
      colour(cr, pal::white, 0.9);
      cairo_fill(cr);
      cairo_new_path(cr);
      circlePath(cr, b.x + b.w * 0.2, b.y + b.h * 0.2, b.h * 0.09);
      fillInk(cr, hex(0xfdf3c4), lw);
      skyline(cr, {b.x, b.y + b.h * 0.38, b.w, horizon - b.y - b.h * 0.38}, {hex(0x3b4778), hex(0x303a63)},
              seed ^ 0x22, lw * 0.7);
      band(cr, b, horizon, b.bottom() + 1, hex(0x2a2d38));
      // the road runs to the horizon
      cairo_new_path(cr);
      // Widens from 8 units at the horizon to 1.4 times the box width at the bottom, so the road
      // runs off both sides.
      polygonPath(cr, {b.cx() - 4, horizon, b.cx() + 4, horizon, b.right() + b.w * 0.2, b.bottom() + 1,
                       b.x - b.w * 0.2, b.bottom() + 1});
      fillInk(cr, hex(0x4a4d58), lw);
      cairo_new_path(cr);
      for (int i = 0; i < 5; ++i) {
        // The power packs the dashes together near the horizon and lengthens them towards the
        // viewer: the first covers 0 to 0.016 of the way down, the last 0.669 to 0.827.
        const double t0 = std::pow(i / 5.0, 1.8), t1 = std::pow((i + 0.5) / 5.0, 1.8);
        const double y0 = horizon + (b.bottom() - horizon) * t0, y1 = horizon + (b.bottom() - horizon) * t1;
        const double w0 = 0.5 + 3 * t0, w1 = 0.5 + 3 * t1;
        polygonPath(cr, {b.cx() - w0, y0, b.cx() + w0, y0, b.cx() + w1, y1, b.cx() - w1, y1});
      }
      colour(cr, pal::yellow.base);
      cairo_fill(cr);
      // Returns early because this road fills everything below the horizon, so the shared formula
      // based on roadTop doesn't fit.
      return b.bottom() - b.h * 0.06;
    }
    case Place::Training: {
      band(cr, b, b.y, horizon, hex(0xcfe8c4));
      // a fence and hay bales of a training camp
      cairo_new_path(cr);
      for (double x = b.x + 3; x < b.right(); x += b.w / 10) cairo_rectangle(cr, x, horizon - b.h * 0.16, 3, b.h * 0.16);
      cairo_rectangle(cr, b.x - 1, horizon - b.h * 0.13, b.w + 2, 2.5);
      cairo_rectangle(cr, b.x - 1, horizon - b.h * 0.06, b.w + 2, 2.5);
      fillInk(cr, pal::wood.base, lw * 0.6);
      band(cr, b, horizon, roadTop, hex(0x9ccc6e));
      road(cr, b, roadTop, hex(0xb59268), hex(0xe8d2a8), lw);
      break;
    }
    case Place::Town: {
      band(cr, b, b.y, horizon, hex(0xbfe3f5));
      cloud(cr, b.x + b.w * 0.75, b.y + b.h * 0.16, b.w * 0.2, lw * 0.8);
      skyline(cr, {b.x, b.y + b.h * 0.25, b.w, horizon - b.y - b.h * 0.25}, {hex(0xd9b38c), hex(0xb48b66)},
              seed ^ 0x33, lw * 0.8);
      band(cr, b, horizon, roadTop, hex(0xc9c2b6));
      road(cr, b, roadTop, hex(0x66616b), hex(0xffffff), lw);
      break;
    }
  }
  return roadTop + (b.bottom() - roadTop) * 0.55;
}

}  // namespace brunt::artgen::scene
