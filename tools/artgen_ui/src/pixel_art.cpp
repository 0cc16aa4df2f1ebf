#include "pixel_art.hpp"

#include <algorithm>

namespace brunt::artgen::px {

int width(const Map& map) {
  size_t w = 0;
  for (const auto& row : map) w = std::max(w, row.size());
  return static_cast<int>(w);
}

void draw(cairo_t* cr, double x, double y, double cell, const Map& map, const Palette& palette, bool mirror) {
  const int w = width(map);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const Ink& ink : palette) {
    cairo_new_path(cr);
    bool any = false;
    for (size_t r = 0; r < map.size(); ++r) {
      const std::string& row = map[r];
      for (size_t c = 0; c < row.size(); ++c) {
        if (row[c] != ink.key) continue;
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

}  // namespace brunt::artgen::px
