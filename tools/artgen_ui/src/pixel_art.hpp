#pragma once
// 8-bit pictures for the BruntFall arcade game: maps of characters, one colour each,
// drawn as square cells that line up with the pixels at both resolutions.
#include <cairo.h>

#include <string>
#include <vector>

#include "paint_kit.hpp"

namespace brunt::artgen::px {

struct Ink {
  char key;
  kit::Rgb colour;
};
using Palette = std::vector<Ink>;
using Map = std::vector<std::string>;

// Draws `map` with its top-left cell at (x, y); '.' and ' ' are clear.
void draw(cairo_t* cr, double x, double y, double cell, const Map& map, const Palette& palette, bool mirror = false);
// A solid block of cells.
void block(cairo_t* cr, double x, double y, double w, double h, kit::Rgb c);
int width(const Map& map);

}  // namespace brunt::artgen::px
