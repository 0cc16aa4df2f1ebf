#pragma once
// 8-bit pictures for the BruntFall arcade game: maps of characters, one colour each,
// drawn as square cells that line up with the pixels at both resolutions.
#include <cairo.h>

#include <string>
#include <string_view>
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
// Arcade lettering in the pixel face, fattened, with a dark rim and a drop shadow.
void label(cairo_t* cr, double cx, double cy, double size, std::string_view s, kit::Rgb fill, kit::Rgb shadow);
// A chunky arcade button filling w x h: dark rim, edge colour, face colour.
void button(cairo_t* cr, double w, double h, kit::Rgb face, kit::Rgb edge);

}  // namespace brunt::artgen::px
