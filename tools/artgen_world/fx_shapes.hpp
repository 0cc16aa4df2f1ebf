#pragma once
// Small comic effects shared by several subjects: speed lines, dust puffs, dizzy stars,
// impact bursts, cracks and sparkles.
#include <cairo.h>

#include "canvas.hpp"
#include "tools/prng.hpp"

namespace brunt::artgen {

using tools::Prng;

// Horizontal streaks trailing to the left of `front`, spread over `height`.
void speedLines(cairo_t* cr, Pt front, double height, double length, Prng& rnd, int count, double alpha = 0.9);
// A cloud of round puffs.
void dustPuff(cairo_t* cr, Pt c, double r, Rgb colour, double alpha = 1.0, int lobes = 5, double spin = 0);
// Smoke rising from `base`: soft, see-through puffs that grow, pale and drift to the left
// as they climb `height` units, outlined in a grey of their own rather than ink, so they
// read as smoke and not as stones.
void smokePlume(cairo_t* cr, Pt base, double height, double r, unsigned seed);
// Stars circling above a head; `phase` in [0, 1) turns them.
void dizzyStars(cairo_t* cr, Pt head, double phase, double radius = 15);
// A jagged burst (a hit), `spikes` points.
void impactBurst(cairo_t* cr, Pt c, double outer, double inner, int spikes, Rgb fill, double rotDeg = 0);
// A crack: a zigzag line from `from` going `len` units in direction `deg` (limb angle),
// with short branches.
void crack(cairo_t* cr, Pt from, double deg, double len, Prng& rnd, double width = 2.0, Rgb colour = kInk);
// A four-pointed glint.
void sparkle(cairo_t* cr, Pt c, double r, Rgb colour = hex(0xFFFFFF));

}  // namespace brunt::artgen
