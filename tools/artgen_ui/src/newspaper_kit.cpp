/*
 * Draws the parts of a newspaper page with Cairo: the sheet, its title, headlines, text columns,
 * mock text, photos and captions. Each function works alone inside the box or size it is given and
 * paints straight onto the context, so later calls cover earlier ones and the paper has to come
 * first. Real text is measured before it is placed, because baselines are worked out from the
 * capital height.
 */
#include "newspaper_kit.hpp"

#include <algorithm>
#include <cmath>

#include "tools/prng.hpp"

namespace brunt::artgen::news {

using kit::Box;
namespace pal = kit::pal;

void paper(cairo_t* cr, double w, double h, std::uint64_t seed) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  kit::colour(cr, pal::news.base);
  cairo_fill(cr);
  // a few soft blotches of age; flat shapes, so the files stay small
  tools::Prng rng(seed);
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    kit::ellipsePath(cr, rng.range(0, w), rng.range(0, h), rng.range(w * 0.1, w * 0.3), rng.range(h * 0.08, h * 0.2));
    kit::colour(cr, pal::news.shade, 0.12);
    cairo_fill(cr);
  }
  // the fold across the middle
  cairo_new_path(cr);
  // Starts 0.6 above the middle and is 1.2 tall, so the fold is centred on it.
  cairo_rectangle(cr, 0, h * 0.5 - 0.6, w, 1.2);
  kit::colour(cr, pal::news.shade, 0.5);
  cairo_fill(cr);
  // rim: the page's edge in ink
  cairo_new_path(cr);
  // The inset is half of 1.5, which keeps the whole width of the rim inside the page.
  cairo_rectangle(cr, 0.75, 0.75, w - 1.5, h - 1.5);
  kit::ink(cr, 1.5);
}

void masthead(cairo_t* cr, Box b, std::string_view name, std::string_view dateline) {
  rule(cr, b.x, b.right(), b.y, 1.6);
  kit::TextStyle s;
  s.font = Font::Umbrage;
  s.size = b.h * 0.78;
  s.tracking = b.h * 0.04;
  s = kit::fitted(cr, s, name, b.w * 0.96);
  // The bottom 7 units are kept for the dateline and the name is centred in the rest. For a box 40
  // tall at y 0, the thin rule sits near 33 and the name is centred at 17.
  const double lineY = b.bottom() - 7;
  kit::textCentred(cr, s, b.cx(), b.y + (lineY - b.y) / 2 + 0.5, name);
  rule(cr, b.x, b.right(), lineY - 0.5, 0.7);
  kit::TextStyle d;
  d.font = Font::FrancoisOne;
  d.size = 4.6;
  d = kit::fitted(cr, d, dateline, b.w);
  kit::textCentred(cr, d, b.cx(), lineY + 3.3, dateline);
  rule(cr, b.x, b.right(), b.bottom(), 1.6);
}

void headline(cairo_t* cr, Box b, std::string_view text, double size, kit::Rgb colour) {
  kit::TextStyle s;
  s.font = Font::Umbrage;
  s.size = size;
  s.fill = colour;
  // shrink until the wrapped lines fit the box
  for (int guard = 0; guard < 40; ++guard) {
    const auto lines = kit::wrap(cr, s, text, b.w);
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, kit::textWidth(cr, s, l));
    const double lead = s.size * 0.92;
    if (widest <= b.w && lead * static_cast<double>(lines.size()) <= b.h + s.size * 0.1) break;
    s.size *= 0.95;
  }
  // Wrapped again because the last pass of the loop may have shrunk the size after its own wrap.
  const auto lines = kit::wrap(cr, s, text, b.w);
  const double lead = s.size * 0.92;
  const double total = lead * static_cast<double>(lines.size());
  // First baseline: the block is centred in the box, and the capitals are centred within their
  // line's share of it.
  double y = b.y + (b.h - total) / 2 + kit::capHeight(cr, s) + (lead - kit::capHeight(cr, s)) / 2;
  for (const auto& l : lines) {
    kit::text(cr, s, b.cx(), y, l, kit::Align::Centre);
    y += lead;
  }
}

void columns(cairo_t* cr, Box b, int count, std::string_view text, double size) {
  const double gap = 5;
  // There is one gap fewer than columns: a width of 100 in 3 columns gives (100 - 10) / 3 = 30
  // each. The count must be at least 1.
  const double cw = (b.w - gap * (count - 1)) / count;
  kit::TextStyle s;
  s.font = Font::FrancoisOne;
  s.size = size;
  s.fill = kit::hex(0x3a3530);
  const auto lines = kit::wrap(cr, s, text, cw);
  const double lead = size * 1.22;
  // The first line needs only its capital height and each further one a full lead. With 46.5 left
  // below the first line and a lead of 6.1, that is 7 + 1 = 8 lines.
  const int fit = std::max(1, static_cast<int>((b.h - kit::capHeight(cr, s)) / lead) + 1);
  // balance the columns: as many lines in each as the text needs, no more than fit
  const int need = static_cast<int>((lines.size() + static_cast<size_t>(count) - 1) / static_cast<size_t>(count));
  const int perColumn = std::min(fit, std::max(1, need));
  size_t i = 0;
  for (int c = 0; c < count && i < lines.size(); ++c) {
    const double x = b.x + c * (cw + gap);
    double y = b.y + kit::capHeight(cr, s);
    for (int k = 0; k < perColumn && i < lines.size(); ++k, ++i) {
      kit::text(cr, s, x, y, lines[i]);
      y += lead;
    }
    if (c > 0) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - gap / 2, b.y);
      cairo_line_to(cr, x - gap / 2, b.bottom());
      kit::colour(cr, pal::ink, 0.5);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
    }
  }
}

// Fills the box with rows of bars that stand in for words. The step must be above zero or the row
// loop would never end.
void greek(cairo_t* cr, Box b, double lineStep, std::uint64_t seed) {
  tools::Prng rng(seed);
  cairo_new_path(cr);
  for (double y = b.y + 1; y + 1.6 <= b.bottom(); y += lineStep) {
    double x = b.x;
    // About one row in seven stops short, at 30 to 80 percent of the width, like the end of a
    // paragraph.
    const bool last = rng.unit() < 0.15;
    const double end = last ? b.x + b.w * rng.range(0.3, 0.8) : b.right();
    // Stopping 2 units early avoids a sliver of a word at the end of the row.
    while (x < end - 2) {
      const double word = std::min(end - x, rng.range(4.0, 13.0));
      cairo_rectangle(cr, x, y, word, 1.5);
      x += word + 1.6;
    }
  }
  kit::colour(cr, kit::hex(0x6f685e), 0.75);
  cairo_fill(cr);
}

// The picture is painted by the callback, clipped to the box; a higher wash hides more of it under
// newsprint.
void photo(cairo_t* cr, Box b, const std::function<void()>& paint, double wash) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  paint();
  // the ink of the press: a wash of newsprint and a screen of dots
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  kit::colour(cr, pal::news.base, wash);
  cairo_fill(cr);
  kit::halftone(cr, b, 2.4, 0.45, kit::hex(0x2d2822), 0.16);
  cairo_restore(cr);
  // The border comes after the restore, since the clip would cut off the outer half of its line.
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  kit::ink(cr, 1.2);
}

void caption(cairo_t* cr, Box b, std::string_view text) {
  kit::TextStyle s;
  s.font = Font::FrancoisOne;
  s.size = std::min(6.0, b.h * 0.8);
  s.fill = kit::hex(0x3a3530);
  s = kit::fitted(cr, s, text, b.w);
  kit::text(cr, s, b.x, b.y + kit::capHeight(cr, s) + (b.h - kit::capHeight(cr, s)) / 2, text);
}

void rule(cairo_t* cr, double x0, double x1, double y, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  kit::colour(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  // Butt caps end the line exactly at x0 and x1. The context is left with round caps afterwards,
  // whatever it had before.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace brunt::artgen::news
