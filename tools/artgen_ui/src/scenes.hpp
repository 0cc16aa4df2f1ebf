#pragma once
// Backdrops of the places in the game, for the newspaper photos, the postcards and the
// world map: the desert of Road 66, Montreal, Paris, the endless road by night and the
// training ground.
#include <cairo.h>

#include <cstdint>

#include "paint_kit.hpp"

namespace brunt::artgen::scene {

enum class Place { Road66, Montreal, Paris, Endless, Training, Town };

// Fills the box with the place: sky, far shapes, a landmark and the road. Returns the
// y of the road's surface, where figures stand.
double backdrop(cairo_t* cr, kit::Box b, Place place, std::uint64_t seed, double lw = 1.4);

// Landmarks, drawn standing on (x, y), `h` tall.
void latticeTower(cairo_t* cr, double x, double y, double h, double lw);
void cactus(cairo_t* cr, double x, double y, double h, double lw);
void routeShield(cairo_t* cr, double cx, double cy, double h, double lw);
void mapleLeaf(cairo_t* cr, double cx, double cy, double s, kit::Rgb c, double lw);
void skyline(cairo_t* cr, kit::Box b, kit::Tone t, std::uint64_t seed, double lw);
void brickWall(cairo_t* cr, kit::Box b, double brick, double lw, bool broken = false);
void cloud(cairo_t* cr, double cx, double cy, double w, double lw);

}  // namespace brunt::artgen::scene
