#pragma once
// A street building seen from the front: walls of brick, stone or render, rows of windows,
// a roof, and at street level a shop with its sign. The city pictures are rows of these.
#include <cairo.h>

#include <string>

#include "canvas.hpp"
#include "textures.hpp"

namespace brunt::artgen {

enum class WallKind { Brick, Stone, Render };
enum class RoofKind { Flat, Mansard, Gable, Dome };
enum class WindowKind { Square, Arched, Paired };  // Paired: two narrow windows a bay

struct Facade {
  double x = 0, w = 200, h = 250;  // left edge, width and height above the ground line
  int floors = 3;
  WallKind wall = WallKind::Brick;
  Rgb wallColour = hex(0xA5402D);
  Rgb trim = hex(0xE8E1D3);         // cornices, sills
  Rgb frame = hex(0x2E4053);        // window frames
  Rgb glass = hex(0x7FB3D5);
  RoofKind roof = RoofKind::Flat;
  Rgb roofColour = hex(0x5D6D7E);
  std::string shop;                 // the sign over the shop, empty: a door only
  Rgb awning = hex(0xC0392B);
  bool stairs = false;              // outside staircase to the first floor (Montreal)
  bool balconies = false;           // wrought-iron balconies (Paris)
  bool litWindows = false;          // some windows lit (evening)
  WindowKind windows = WindowKind::Square;
  bool shutters = false;            // painted shutters beside each window
  Rgb shutter = hex(0x4E7D5B);
  unsigned seed = 1;
};

// Paints the building standing on `groundY`.
void drawFacade(cairo_t* cr, const Facade& f, double groundY);

// A round tree crown on a trunk (autumn colours in Montreal, green in Paris).
void drawTree(cairo_t* cr, Pt base, double height, Rgb leaves, unsigned seed);
// A street lamp.
void drawLamp(cairo_t* cr, Pt base, double height, Rgb metal);

}  // namespace brunt::artgen
