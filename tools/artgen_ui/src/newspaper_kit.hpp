#pragma once
// Front pages: newsprint, mastheads, headlines, columns of small print and photos.
// Used by the results pages of the runs and by the story and ending pages.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "paint_kit.hpp"

namespace brunt::artgen::news {

// Newsprint over the whole w x h page, a darker rim and a faint fold.
void paper(cairo_t* cr, double w, double h, std::uint64_t seed);
// Title of the paper between two rules, with the small line under it.
void masthead(cairo_t* cr, kit::Box b, std::string_view name, std::string_view dateline);
// One to three lines in the headline face, fitted to the box.
void headline(cairo_t* cr, kit::Box b, std::string_view text, double size, kit::Rgb colour = kit::pal::ink);
// Small print in columns; returns nothing, stops at the bottom of the box.
void columns(cairo_t* cr, kit::Box b, int count, std::string_view text, double size = 5.2);
// Grey bars standing for lines of print.
void greek(cairo_t* cr, kit::Box b, double lineStep, std::uint64_t seed);
// A photo: `paint` draws into the box (clipped), then newsprint wash, dots and a frame.
void photo(cairo_t* cr, kit::Box b, const std::function<void()>& paint, double wash = 0.18);
void caption(cairo_t* cr, kit::Box b, std::string_view text);
// A thin rule across.
void rule(cairo_t* cr, double x0, double x1, double y, double lw = 0.8);

}  // namespace brunt::artgen::news
