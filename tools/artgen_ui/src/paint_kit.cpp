/*
 * Builds cairo paths for shapes and turns them into flat-coloured, ink-outlined panels, buttons,
 * icons and text. The path functions only add to the current path, so the caller clears it
 * beforehand and fills or strokes it afterwards. Painting functions use up that path and may leave
 * their colour, line width and font set on the context. Text goes through measuring first: fitted
 * and wrap rely on textWidth, and text uses the same advances to place letters, so measured and
 * drawn widths agree. Round line ends and joins come from prepare, which has to run on the context
 * before the stroked icons.
 */
#include "paint_kit.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace brunt::artgen::kit {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Splits UTF-8 text into its characters (for letter spacing).
std::vector<std::string> characters(std::string_view s) {
  // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so "é" takes two bytes. The
  // length is then cut to the bytes left, which keeps a truncated last character inside the
  // string.
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    len = std::min(len, s.size() - i);
    out.emplace_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// Uses the pen advance, not the inked width, so that spaces count and side bearings are kept.
double advance(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

}  // namespace

void prepare(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  tools::useUnhintedText(cr);
}

// The new sub-path stops cairo from drawing a line from the current point to the start of the arc.
// This lets halftone put many circles in one path.
void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

// Needs at least two points, otherwise nothing is added. A leftover odd number at the end is
// ignored.
void polygonPath(cairo_t* cr, const std::vector<double>& xy) {
  if (xy.size() < 4) return;
  cairo_move_to(cr, xy[0], xy[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turnDeg) {
  // Cairo's zero angle points right, so a quarter turn back puts the first outer point at the top.
  // Outer and inner corners then alternate: five points give ten corners, 36 degrees apart.
  const double t0 = turnDeg * kPi / 180 - kPi / 2;
  for (int i = 0; i < 2 * points; ++i) {
    const double r = (i % 2 == 0) ? rOut : rIn;
    const double t = t0 + i * kPi / points;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
    else
      cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  // s is the full width; the point sits at cy + 0.45 s.
  const double h = s / 2;
  // Runs from the bottom point up the left lobe to the notch at cy - 0.22 s, then down the right
  // lobe with the same offsets mirrored.
  cairo_move_to(cr, cx, cy + 0.45 * s);
  cairo_curve_to(cr, cx - 0.55 * s, cy + 0.05 * s, cx - 0.55 * s, cy - 0.5 * h - 0.2 * s, cx - 0.25 * s, cy - 0.38 * s);
  cairo_curve_to(cr, cx - 0.1 * s, cy - 0.45 * s, cx, cy - 0.3 * s, cx, cy - 0.22 * s);
  cairo_curve_to(cr, cx, cy - 0.3 * s, cx + 0.1 * s, cy - 0.45 * s, cx + 0.25 * s, cy - 0.38 * s);
  cairo_curve_to(cr, cx + 0.55 * s, cy - 0.5 * h - 0.2 * s, cx + 0.55 * s, cy + 0.05 * s, cx, cy + 0.45 * s);
  cairo_close_path(cr);
}

void ink(cairo_t* cr, double lw, bool keep) {
  colour(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  if (keep)
    cairo_stroke_preserve(cr);
  else
    cairo_stroke(cr);
}

// The fill keeps the path so that the outline can follow it. Without an outline the path is
// cleared by hand, or the next shape would be joined to this one.
void fillInk(cairo_t* cr, Rgb fill, double lw) {
  colour(cr, fill);
  cairo_fill_preserve(cr);
  if (lw > 0)
    ink(cr, lw);
  else
    cairo_new_path(cr);
}

void panel(cairo_t* cr, Box b, const Tone& t, double radius, double lw, double lip) {
  // A lip of zero or less asks for the default, 12% of the height but at least 2: a panel 40 high
  // gets 4.8.
  if (lip <= 0) lip = std::max(2.0, b.h * 0.12);
  cairo_save(cr);
  cairo_new_path(cr);
  roundRect(cr, b.x, b.y, b.w, b.h, radius);
  colour(cr, t.shade);
  // The whole panel is filled with the shade and then becomes the clip. The base is drawn shorter
  // by the lip, so the shade stays visible along the bottom and the gleam cannot spill past the
  // rounded corners.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  roundRect(cr, b.x, b.y, b.w, b.h - lip, radius);
  colour(cr, t.base);
  cairo_fill(cr);
  // a thin gleam along the top edge
  cairo_rectangle(cr, b.x + radius * 0.6, b.y + lw * 0.9, b.w - radius * 1.2, std::min(3.0, std::max(1.0, b.h * 0.06)));
  colour(cr, pal::white, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // A stroke lies half on each side of its path, so the path moves in by half the line width to
  // keep the ink within the box. It is drawn after the restore, free of the clip.
  roundRect(cr, b.x + lw / 2, b.y + lw / 2, b.w - lw, b.h - lw, std::max(0.0, radius - lw / 2));
  ink(cr, lw);
}

void button(cairo_t* cr, Box b, const Tone& t, std::string_view label, Font font, double size, double lw) {
  const double lip = std::max(2.0, b.h * 0.16);
  panel(cr, b, t, std::min(b.h * 0.38, 10.0), lw, lip);
  TextStyle s;
  s.font = font;
  // With no size given, the label takes 62% of the height: a button 40 high starts at 24.8, and
  // fitted may then shrink it to the width inside the borders.
  s.size = size > 0 ? size : b.h * 0.62;
  s.fill = pal::white;
  s.outline = std::max(1.2, s.size * 0.12);
  s = fitted(cr, s, label, b.w - 2 * lw - b.h * 0.3);
  // The label is centred on the face above the lip, not on the whole box.
  textCentred(cr, s, b.cx(), b.y + (b.h - lip) / 2 + lw * 0.2, label);
}

void useFont(cairo_t* cr, const TextStyle& s) {
  cairo_set_font_face(cr, fonts().face(s.font));
  cairo_set_font_size(cr, s.size);
}

double textWidth(cairo_t* cr, const TextStyle& s, std::string_view str) {
  useFont(cr, s);
  const std::string t(str);
  if (s.tracking == 0) return advance(cr, t);
  double w = 0;
  const auto chars = characters(str);
  for (const auto& c : chars) w += advance(cr, c) + s.tracking;
  // Spacing goes between letters only, so the one added after the last letter is taken off: three
  // letters with tracking 2 gain 4. The outline is not part of the width.
  return chars.empty() ? 0 : w - s.tracking;
}

double capHeight(cairo_t* cr, const TextStyle& s) {
  useFont(cr, s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  // The bearing is negative for ink above the baseline, hence the sign change.
  return -e.y_bearing;
}

void text(cairo_t* cr, const TextStyle& s, double x, double y, std::string_view str, Align align) {
  const double w = textWidth(cr, s, str);
  if (align == Align::Centre) x -= w / 2;
  if (align == Align::Right) x -= w;
  useFont(cr, s);
  // The letters become one path, so outline and fill follow the same shapes. With tracking, each
  // letter is placed by its own advance, just as textWidth adds them up.
  cairo_new_path(cr);
  if (s.tracking == 0) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, std::string(str).c_str());
  } else {
    double pen = x;
    for (const auto& c : characters(str)) {
      cairo_move_to(cr, pen, y);
      cairo_text_path(cr, c.c_str());
      pen += advance(cr, c) + s.tracking;
    }
  }
  if (s.outline > 0) {
    colour(cr, s.outlineColour);
    // The stroke is doubled because the fill then covers its inner half, leaving the asked width
    // showing outside the letters.
    cairo_set_line_width(cr, s.outline * 2);
    cairo_stroke_preserve(cr);
  }
  colour(cr, s.fill);
  cairo_fill(cr);
}

void textCentred(cairo_t* cr, const TextStyle& s, double cx, double cy, std::string_view str) {
  // Text hangs on its baseline, so half the cap height is added: capitals 10 high centred on 50
  // sit on 55.
  text(cr, s, cx, cy + capHeight(cr, s) / 2, str, Align::Centre);
}

TextStyle fitted(cairo_t* cr, TextStyle s, std::string_view str, double maxW) {
  const double w = textWidth(cr, s, str);
  // Scales once by the ratio of the widths and never enlarges. Text 200 wide in a space of 100
  // gets half the size and tracking, but its outline keeps 0.6 so that it doesn't become too thin.
  if (w > maxW && w > 0) {
    const double k = maxW / w;
    s.size *= k;
    s.outline *= std::max(0.6, k);
    s.tracking *= k;
  }
  return s;
}

std::vector<std::string> wrap(cairo_t* cr, const TextStyle& s, std::string_view str, double width) {
  std::vector<std::string> lines;
  // Reading by words folds runs of spaces and newlines into single spaces.
  std::istringstream words{std::string(str)};
  std::string word, line;
  while (words >> word) {
    // The bar must stand alone between spaces. Two in a row give an empty line.
    if (word == "|") {  // a forced line break
      lines.push_back(line);
      line.clear();
      continue;
    }
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A word wider than the limit is not split; it gets a line of its own and sticks out.
    if (!line.empty() && textWidth(cr, s, candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double paragraph(cairo_t* cr, const TextStyle& s, Box b, std::string_view str, double leading, Align align) {
  const auto lines = wrap(cr, s, str, b.w);
  double y = b.y + capHeight(cr, s);
  for (const auto& l : lines) {
    // Lines whose baseline falls below the box are dropped. The small margin absorbs rounding when
    // the last one lands on the edge.
    if (y > b.bottom() + 0.01) break;
    const double x = align == Align::Left ? b.x : align == Align::Centre ? b.cx() : b.right();
    text(cr, s, x, y, l, align);
    y += leading;
  }
  // This comes to the next baseline minus the cap height. From top 0 with capitals of 8 and
  // leading 12, two lines sit on 8 and 20 and the result is 24, where a following paragraph keeps
  // the same spacing. Empty text returns the top of the box.
  return y - leading + (leading - capHeight(cr, s));
}

void arrowPath(cairo_t* cr, double cx, double cy, double len, double thick, double turnDeg) {
  // Points right before turning. Cairo keeps path points already transformed, so the arrow stays
  // turned after the restore while the caller's later stroke is unaffected.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turnDeg * kPi / 180);
  const double head = thick * 1.9, headLen = len * 0.42;
  cairo_move_to(cr, -len / 2, -thick / 2);
  cairo_line_to(cr, len / 2 - headLen, -thick / 2);
  cairo_line_to(cr, len / 2 - headLen, -head / 2);
  cairo_line_to(cr, len / 2, 0);
  cairo_line_to(cr, len / 2 - headLen, head / 2);
  cairo_line_to(cr, len / 2 - headLen, thick / 2);
  cairo_line_to(cr, -len / 2, thick / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r, std::string_view mark) {
  const double lw = std::max(1.0, r * 0.16);
  toned(cr, pal::gold, lw, r * 0.18, r * 0.18, [&] { circlePath(cr, cx, cy, r); });
  cairo_new_path(cr);
  // The ring and the mark sit slightly up and left, following the raised face that toned leaves
  // there.
  circlePath(cr, cx - r * 0.06, cy - r * 0.06, r * 0.66);
  colour(cr, pal::gold.shade);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  if (!mark.empty()) {
    TextStyle s;
    s.font = Font::Umbrage;
    s.size = r * 1.25;
    s.fill = pal::gold.shade;
    s = fitted(cr, s, mark, r * 1.2);
    textCentred(cr, s, cx - r * 0.06, cy - r * 0.04, mark);
  }
}

void lightning(cairo_t* cr, double cx, double cy, double h, const Tone& t, double lw) {
  const double w = h * 0.55;
  // A callable is needed because toned builds the shape afresh for shade, base and outline.
  auto path = [&] {
    polygonPath(cr, {cx + w * 0.15, cy - h / 2, cx - w * 0.5, cy + h * 0.08, cx - w * 0.02, cy + h * 0.08,
                     cx - w * 0.2, cy + h / 2, cx + w * 0.5, cy - h * 0.12, cx + w * 0.02, cy - h * 0.12});
  };
  toned(cr, t, lw, w * 0.1, h * 0.06, path);
}

void padlock(cairo_t* cr, double cx, double cy, double s, double lw) {
  // The shackle is stroked twice, wide in ink and then narrower in steel: with s 50 and lw 2 the
  // widths are 10 and 7.6, leaving 1.2 of ink on each side. The body comes later to cover the ends
  // of the legs.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.1, s * 0.28, kPi, 2 * kPi);
  cairo_line_to(cr, cx + s * 0.28, cy + s * 0.05);
  cairo_move_to(cr, cx - s * 0.28, cy + s * 0.05);
  cairo_line_to(cr, cx - s * 0.28, cy - s * 0.1);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy - s * 0.1, s * 0.28, kPi, 2 * kPi);
  cairo_line_to(cr, cx + s * 0.28, cy + s * 0.05);
  cairo_move_to(cr, cx - s * 0.28, cy + s * 0.05);
  cairo_line_to(cr, cx - s * 0.28, cy - s * 0.1);
  colour(cr, pal::steel.base);
  cairo_set_line_width(cr, s * 0.2 - 2 * lw * 0.6);
  cairo_stroke(cr);
  toned(cr, pal::gold, lw, s * 0.05, s * 0.06, [&] { roundRect(cr, cx - s * 0.42, cy, s * 0.84, s * 0.52, s * 0.08); });
  cairo_new_path(cr);
  circlePath(cr, cx, cy + s * 0.2, s * 0.07);
  cairo_move_to(cr, cx, cy + s * 0.22);
  cairo_line_to(cr, cx, cy + s * 0.38);
  colour(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
}

void checkMark(cairo_t* cr, double cx, double cy, double s, Rgb fill, double lw) {
  auto path = [&] {
    cairo_move_to(cr, cx - s * 0.42, cy);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.45, cy - s * 0.36);
  };
  // The wide ink stroke goes first and the coloured one on top, leaving lw of ink all round.
  // Stroking clears the path, so it is built twice.
  cairo_new_path(cr);
  path();
  colour(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.22 + 2 * lw);
  cairo_stroke(cr);
  path();
  colour(cr, fill);
  cairo_set_line_width(cr, s * 0.22);
  cairo_stroke(cr);
}

void stripes(cairo_t* cr, Box b, double width, Rgb a, Rgb c, double slant) {
  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  colour(cr, a);
  cairo_paint(cr);
  colour(cr, c);
  const double run = b.h * slant;
  // Stripes lean right by run towards the top, so the first starts that far left of the box to
  // cover its upper left corner. Each step is two widths, one painted and one left in the first
  // colour.
  for (double x = b.x - run - width * 2; x < b.right() + width * 2; x += width * 2) {
    cairo_move_to(cr, x, b.bottom());
    cairo_line_to(cr, x + width, b.bottom());
    cairo_line_to(cr, x + width + run, b.y);
    cairo_line_to(cr, x + run, b.y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void halftone(cairo_t* cr, Box b, double step, double radius, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  cairo_new_path(cr);
  int row = 0;
  for (double y = b.y; y <= b.bottom() + step; y += step, ++row) {
    // Odd rows shift by half a step, which staggers the dots.
    const double off = (row % 2) ? step / 2 : 0;
    for (double x = b.x + off; x <= b.right() + step; x += step) circlePath(cr, x, y, radius);
  }
  colour(cr, c, alpha);
  // All dots are filled at once, so overlapping ones don't become darker when alpha is below 1.
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace brunt::artgen::kit

namespace brunt::artgen::kit {
double roundButton(cairo_t* cr, double cx, double cy, double r, const Tone& t, double lw) {
  const double lip = r * 0.12;
  cairo_new_path(cr);
  circlePath(cr, cx, cy, r - lw / 2);
  colour(cr, t.shade);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The face is raised by the lip and slightly smaller, so the shade shows below it. With r 20 the
  // lip is 2.4, and a label belongs at cy - 2.4, the returned value.
  circlePath(cr, cx, cy - lip, r - lw / 2 - lip * 0.3);
  colour(cr, t.base);
  cairo_fill(cr);
  // the gleam
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.28, cy - r * 0.5);
  cairo_rotate(cr, -0.5);
  ellipsePath(cr, 0, 0, r * 0.32, r * 0.13);
  cairo_restore(cr);
  colour(cr, pal::white, 0.45);
  cairo_fill(cr);
  cairo_new_path(cr);
  circlePath(cr, cx, cy, r - lw / 2);
  ink(cr, lw);
  return cy - lip;
}
}  // namespace brunt::artgen::kit
