#pragma once
// Texts painted into pictures, in the game's own three fonts. The faces are looked up by
// the family and style of the game's font table through fontconfig; when fontconfig finds
// another family, the table's fallback file is loaded instead.
#include <cairo.h>

#include <string>
#include <string_view>

#include "canvas.hpp"

namespace brunt::artgen {

enum class Font { Umbrage, FrancoisOne, PixelSix };

// Loads the three faces once, before any painting thread starts. Returns false (with a
// message in `error`) when a face can be found neither by fontconfig nor by its file.
bool loadFonts(std::string& error);
void releaseFonts();
// Which file each face was loaded from (for the generator's log).
std::string fontSource(Font f);

struct TextStyle {
  Font font = Font::Umbrage;
  double size = 20;
  Rgb fill{1, 1, 1};
  double outline = 0;  // ink outline width around the letters, 0 for none
  Rgb ink = kInk;
  double shadow = 0;  // a drop shadow offset down-right, 0 for none
  double tracking = 0;  // extra space between letters
};

// Width and height (ascent) of a text line.
Pt measureText(cairo_t* cr, std::string_view text, const TextStyle& st);
// Paints a line of text centred on `centre` (vertically on its capital height).
void drawTextCentred(cairo_t* cr, std::string_view text, Pt centre, const TextStyle& st);
// The same, shrinking the size until the line fits in `maxWidth`.
void drawTextFitted(cairo_t* cr, std::string_view text, Pt centre, double maxWidth, TextStyle st);

}  // namespace brunt::artgen
