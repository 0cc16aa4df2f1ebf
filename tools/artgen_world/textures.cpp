/*
 * Covers a rectangle with rows of bricks, stones or cobbles, or with upright planks, each piece in
 * a tone drawn at random. Every painter clips to the rectangle first, so pieces may overrun its
 * edges and be cut there. Tones, lengths and knots come from the caller's one random stream, so an
 * added or reordered draw changes everything painted after it from that stream.
 */
#include "textures.hpp"

#include <cmath>

namespace brunt::artgen {
namespace {

Rgb pickTone(const std::vector<Rgb>& tones, Prng& rnd) {
  // pick includes both ends, hence the minus one. The list must not be empty, or pick would divide
  // by zero.
  return tones[static_cast<std::size_t>(rnd.pick(0, static_cast<int>(tones.size()) - 1))];
}

}  // namespace

void paintBricks(cairo_t* cr, Rect r, double brickW, double brickH, Rgb mortar, const std::vector<Rgb>& tones, Prng& rnd,
                 double mortarW) {
  Saved s(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, r.x, r.y, r.w, r.h); }, mortar);
  int row = 0;
  // Brick sizes must be above zero or these loops never end. A wall 248 high with bricks of 18
  // gets 14 rows, the last one cut by the clip.
  for (double y = r.y; y < r.y + r.h; y += brickH, ++row) {
    const double offset = (row % 2) ? brickW / 2 : 0;
    for (double x = r.x - offset; x < r.x + r.w; x += brickW) {
      const Rgb c = pickTone(tones, rnd);
      fillOnly(cr, [&](cairo_t* k) { pathRect(k, x + mortarW / 2, y + mortarW / 2, brickW - mortarW, brickH - mortarW); }, c);
      // The lower edge of each brick in its shade.
      fillOnly(cr, [&](cairo_t* k) { pathRect(k, x + mortarW / 2, y + brickH - mortarW / 2 - brickH * 0.22, brickW - mortarW, brickH * 0.22); },
               shadeOf(c, 0.18));
    }
  }
}

void paintStones(cairo_t* cr, Rect r, double rowH, Rgb joint, const std::vector<Rgb>& tones, Prng& rnd) {
  Saved s(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, r.x, r.y, r.w, r.h); }, joint);
  for (double y = r.y; y < r.y + r.h; y += rowH) {
    // Each row starts up to one and a half row heights outside the left edge, so the upright
    // joints of neighbouring rows seldom line up.
    double x = r.x - rnd.range(0, rowH * 1.5);
    while (x < r.x + r.w) {
      const double w = rowH * rnd.range(1.3, 2.6);
      const Rgb c = pickTone(tones, rnd);
      fillOnly(cr, [&](cairo_t* k) { pathRect(k, x + 1, y + 1, w - 2, rowH - 2); }, c);
      fillOnly(cr, [&](cairo_t* k) { pathRect(k, x + 1, y + rowH - 1 - rowH * 0.16, w - 2, rowH * 0.16); }, shadeOf(c, 0.15));
      x += w;
    }
  }
}

void paintCobbles(cairo_t* cr, Rect r, double size, Rgb gap, const std::vector<Rgb>& tones, Prng& rnd) {
  Saved s(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, r.x, r.y, r.w, r.h); }, gap);
  int row = 0;
  // x and y are cobble centres, so the loops run one size past the far edges to fill them. At size
  // 20 a cobble is 16.8 by 10.4, in rows 12.4 apart.
  for (double y = r.y; y < r.y + r.h + size; y += size * 0.62, ++row) {
    for (double x = r.x - size + (row % 2) * size * 0.5; x < r.x + r.w + size; x += size) {
      const Rgb c = pickTone(tones, rnd);
      const double w = size * 0.42, h = size * 0.26;
      fillOnly(cr, [&](cairo_t* k) { pathRoundRect(k, x - w, y - h, 2 * w, 2 * h, h * 0.8); }, c);
      fillOnly(cr, [&](cairo_t* k) { pathRoundRect(k, x - w, y + h * 0.2, 2 * w, h * 0.8, h * 0.4); }, shadeOf(c, 0.16));
    }
  }
}

void paintPlanks(cairo_t* cr, Rect r, double plankW, const std::vector<Rgb>& tones, Prng& rnd) {
  Saved s(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  // No base colour is needed, since the planks touch; the dark line on each left edge is what
  // parts them.
  for (double x = r.x; x < r.x + r.w; x += plankW) {
    const Rgb c = pickTone(tones, rnd);
    fillOnly(cr, [&](cairo_t* k) { pathRect(k, x, r.y, plankW, r.h); }, c);
    strokeLine(cr, {{x, r.y}, {x, r.y + r.h}}, shadeOf(c, 0.5), 1.6, false);
    // A knot or two.
    const double ky = r.y + rnd.range(0.1, 0.9) * r.h;
    paint(cr, [&](cairo_t* k) { pathEllipse(k, x + plankW * 0.5, ky, plankW * 0.14, plankW * 0.22); }, flat(shadeOf(c, 0.3), 1.0));
  }
}

}  // namespace brunt::artgen
