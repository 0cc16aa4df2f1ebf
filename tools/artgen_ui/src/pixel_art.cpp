/*
 * Paints pictures made of square cells from character maps, and builds arcade lettering and
 * buttons in the same style. Maps and blocks are drawn with antialiasing off, set between a save
 * and a restore so the context gets its own setting back. The lettering goes through the text
 * functions of the paint kit instead.
 */
#include "pixel_art.hpp"

#include <algorithm>

namespace brunt::artgen::px {

int width(const Map& map) {
  size_t w = 0;
  // Rows may differ in length; the longest sets the width and thus the axis for mirroring.
  for (const auto& row : map) w = std::max(w, row.size());
  return static_cast<int>(w);
}

void draw(cairo_t* cr, double x, double y, double cell, const Map& map, const Palette& palette, bool mirror) {
  const int w = width(map);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Cells of one colour share a single fill. Characters without a palette entry stay clear, and if
  // a key is repeated the later colour covers the earlier.
  for (const Ink& ink : palette) {
    cairo_new_path(cr);
    bool any = false;
    for (size_t r = 0; r < map.size(); ++r) {
      const std::string& row = map[r];
      for (size_t c = 0; c < row.size(); ++c) {
        if (row[c] != ink.key) continue;
        // In a map 8 wide, mirroring sends column 0 to column 7.
        const double col = mirror ? static_cast<double>(w - 1 - static_cast<int>(c)) : static_cast<double>(c);
        cairo_rectangle(cr, x + col * cell, y + static_cast<double>(r) * cell, cell, cell);
        any = true;
      }
    }
    if (any) {
      kit::colour(cr, ink.colour);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void block(cairo_t* cr, double x, double y, double w, double h, kit::Rgb c) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  kit::colour(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Arcade lettering: the face drawn fat with a dark rim and a drop shadow, so the thin
// pixel font reads on the busy field.
void label(cairo_t* cr, double cx, double cy, double size, std::string_view s, kit::Rgb fill, kit::Rgb shadow) {
  const double rim = std::max(0.8, size * 0.07);
  // Painted back to front: offset shadow, rimmed letters, then a thin stroke in the fill colour
  // that thickens them over the rim.
  kit::TextStyle sh{Font::PixelSix, size, shadow, rim * 1.6, shadow};
  kit::textCentred(cr, sh, cx + size * 0.08, cy + size * 0.08, s);
  kit::TextStyle t{Font::PixelSix, size, fill, rim, shadow};
  kit::textCentred(cr, t, cx, cy, s);
  kit::TextStyle fat{Font::PixelSix, size, fill, rim * 0.35, fill};
  kit::textCentred(cr, fat, cx, cy, s);
}

// A chunky pixel frame around a box (the arcade buttons).
void button(cairo_t* cr, double w, double h, kit::Rgb face, kit::Rgb edge) {
  const double c = 2;
  // Two crossing blocks leave the 2 x 2 corners clear.
  block(cr, c, 0, w - 2 * c, h, kit::hex(0x1a1520));
  block(cr, 0, c, w, h - 2 * c, kit::hex(0x1a1520));
  block(cr, c, c, w - 2 * c, h - 2 * c, edge);
  // The face stops 3c above the bottom, so the edge colour shows 2 at the top and sides but 4
  // below.
  block(cr, c * 2, c * 2, w - 4 * c, h - 5 * c, face);
}

}  // namespace brunt::artgen::px
