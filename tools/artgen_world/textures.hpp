#pragma once
// Repeating surfaces: brick courses, cut stone, cobbles and planks, painted flat with a
// few colour variations so that large walls stay cheap to store.
#include <cairo.h>

#include <functional>
#include <vector>

#include "canvas.hpp"
#include "tools/prng.hpp"

namespace brunt::artgen {

using tools::Prng;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

// Bricks in running bond over `r` (clipped to it). `tones` are the brick colours.
void paintBricks(cairo_t* cr, Rect r, double brickW, double brickH, Rgb mortar, const std::vector<Rgb>& tones, Prng& rnd,
                 double mortarW = 1.6);
// Large cut stones (Paris limestone), rows of random lengths.
void paintStones(cairo_t* cr, Rect r, double rowH, Rgb joint, const std::vector<Rgb>& tones, Prng& rnd);
// Rounded paving stones seen from above at a slant.
void paintCobbles(cairo_t* cr, Rect r, double size, Rgb gap, const std::vector<Rgb>& tones, Prng& rnd);
// Vertical planks.
void paintPlanks(cairo_t* cr, Rect r, double plankW, const std::vector<Rgb>& tones, Prng& rnd);

// Tiles that repeat side by side: each feature is painted at its place and one tile width
// to the left and to the right, so what leaves one edge comes back at the other.
inline void wrapped(double tileW, const std::function<void(double dx)>& paintAt) {
  paintAt(-tileW);
  paintAt(0);
  paintAt(tileW);
}

}  // namespace brunt::artgen
