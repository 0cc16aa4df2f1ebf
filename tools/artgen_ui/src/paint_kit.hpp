#pragma once
// The painting toolkit every family uses: the palette (flat colours, each with one
// shade), bold ink outlines, panels, buttons, texts in the game's faces and a few
// shapes. Everything is drawn in content units; the renderer scales for "-x2".
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts.hpp"
#include "tools/cairo_basics.hpp"

namespace brunt::artgen::kit {

using tools::hex;
using tools::mix;
using tools::Rgb;

// A flat colour and its one shade.
struct Tone {
  Rgb base;
  Rgb shade;
};

namespace pal {
inline constexpr Rgb ink = hex(0x211c24);
inline constexpr Rgb white = hex(0xfffdf6);
inline constexpr Tone paper{hex(0xf2ead3), hex(0xd8c9a3)};
inline constexpr Tone red{hex(0xe2432e), hex(0xa92d1d)};
inline constexpr Tone yellow{hex(0xf8c630), hex(0xcc921a)};
inline constexpr Tone orange{hex(0xf28a2e), hex(0xbb5d19)};
inline constexpr Tone blue{hex(0x3a7fc8), hex(0x23558e)};
inline constexpr Tone sky{hex(0x8fd0f0), hex(0x5fa9d3)};
inline constexpr Tone green{hex(0x62b64c), hex(0x3c7e30)};
inline constexpr Tone purple{hex(0x8459ba), hex(0x5a3b85)};
inline constexpr Tone wood{hex(0xb5793f), hex(0x7f5228)};
inline constexpr Tone steel{hex(0xa3adb8), hex(0x6f7a86)};
inline constexpr Tone dark{hex(0x3b3644), hex(0x272230)};
inline constexpr Tone skin{hex(0xf3bb8c), hex(0xc98c5d)};
inline constexpr Tone cream{hex(0xfff4d8), hex(0xe3cf9f)};
inline constexpr Tone grey{hex(0xc9c4bb), hex(0x98928a)};
inline constexpr Tone gold{hex(0xf9c934), hex(0xc88a14)};
inline constexpr Tone silver{hex(0xdfe4ea), hex(0xa4adb8)};
inline constexpr Tone brick{hex(0xb8543a), hex(0x8a3a27)};
inline constexpr Tone denim{hex(0x456fa8), hex(0x2f4e7c)};
inline constexpr Tone news{hex(0xe9e2cf), hex(0xcfc5ad)};     // newsprint
inline constexpr Tone photo{hex(0xb9b3a6), hex(0x8f887c)};    // grey photo prints
}  // namespace pal

// Antialiasing, round joins and the font options every picture uses.
void prepare(cairo_t* cr);

// The shared basics under the kit's own names.
inline void colour(cairo_t* cr, Rgb c, double alpha = 1.0) { tools::setColor(cr, c, alpha); }
inline void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  tools::pathRoundRect(cr, x, y, w, h, r);
}
inline void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  tools::pathEllipse(cr, cx, cy, rx, ry);
}
void circlePath(cairo_t* cr, double cx, double cy, double r);
void polygonPath(cairo_t* cr, const std::vector<double>& xy);  // x1 y1 x2 y2 ...
void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turnDeg = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Strokes the current path in ink (path kept when `keep`).
void ink(cairo_t* cr, double lw, bool keep = false);
// Fills the current path with `fill`, then outlines it in ink.
void fillInk(cairo_t* cr, Rgb fill, double lw);

// A shape in its tone: the shade shows along the lower right, the base above it, then
// the ink outline. `path` builds the shape's path (called three times).
template <class Path>
void toned(cairo_t* cr, const Tone& t, double lw, double dx, double dy, Path path) {
  cairo_save(cr);
  cairo_new_path(cr);
  path();
  colour(cr, t.shade);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_translate(cr, -dx, -dy);
  path();
  colour(cr, t.base);
  cairo_fill(cr);
  cairo_restore(cr);
  if (lw > 0) {
    cairo_new_path(cr);
    path();
    ink(cr, lw);
  }
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// A rounded panel: its tone's shade as a lip along the bottom, ink outline.
void panel(cairo_t* cr, Box b, const Tone& t, double radius, double lw = 2.0, double lip = 0);
// A button: a panel with a label in white with an ink outline, fitted to the face.
void button(cairo_t* cr, Box b, const Tone& t, std::string_view label, Font font = Font::Umbrage,
            double size = 0, double lw = 2.0);

enum class Align { Left, Centre, Right };

struct TextStyle {
  Font font = Font::Umbrage;
  double size = 12;
  Rgb fill = pal::ink;
  double outline = 0;  // ink outline width (0: none)
  Rgb outlineColour = pal::ink;
  double tracking = 0;  // extra space between letters
};

void useFont(cairo_t* cr, const TextStyle& s);
double textWidth(cairo_t* cr, const TextStyle& s, std::string_view text);
double capHeight(cairo_t* cr, const TextStyle& s);
// Baseline at y.
void text(cairo_t* cr, const TextStyle& s, double x, double y, std::string_view str, Align align = Align::Left);
// Capitals centred on (cx, cy).
void textCentred(cairo_t* cr, const TextStyle& s, double cx, double cy, std::string_view str);
// Shrinks the size until the text fits `maxW`; returns the style used.
TextStyle fitted(cairo_t* cr, TextStyle s, std::string_view str, double maxW);
// Word wrap into lines no wider than `width`.
std::vector<std::string> wrap(cairo_t* cr, const TextStyle& s, std::string_view str, double width);
// Wrapped lines from the top of the box; returns the y after the last line.
double paragraph(cairo_t* cr, const TextStyle& s, Box b, std::string_view str, double leading,
                 Align align = Align::Left);

// Little shapes used across the screens.
void arrowPath(cairo_t* cr, double cx, double cy, double len, double thick, double turnDeg);
void coin(cairo_t* cr, double cx, double cy, double r, std::string_view mark = "$");
void lightning(cairo_t* cr, double cx, double cy, double h, const Tone& t, double lw);
void padlock(cairo_t* cr, double cx, double cy, double s, double lw);
void checkMark(cairo_t* cr, double cx, double cy, double s, Rgb fill, double lw);
// Diagonal hazard stripes inside the current clip.
void stripes(cairo_t* cr, Box b, double width, Rgb a, Rgb c, double slant = 1.0);
// Dotted grid of halftone dots (photos in the newspapers).
void halftone(cairo_t* cr, Box b, double step, double radius, Rgb c, double alpha);

}  // namespace brunt::artgen::kit

namespace brunt::artgen::kit {
// A round push button: a disc in its tone with a darker lip below and an ink ring.
// Returns the centre of its face (a little above cy, over the lip).
double roundButton(cairo_t* cr, double cx, double cy, double r, const Tone& t, double lw);
}  // namespace brunt::artgen::kit
