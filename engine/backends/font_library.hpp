#pragma once
// The game's three fonts, opened through SDL_ttf at the pixel sizes the draw pass asks for.
// A font file is found by resolveFontFile: on the desktop fontconfig looks up the family and
// style of the font table, and when it finds no face of that family the table's fallback
// file is tried (font_lookup.cpp); the browser has only the bundled fallback files
// (web_font_lookup.cpp). A font that
// cannot be had is logged once and its texts draw nothing (they still measure as empty).
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <vector>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/font_table.hpp"
#include "engine/geometry.hpp"
#include "engine/renderer.hpp"

namespace brunt::engine::backends {

// The file of a face: fontconfig's match when its family is the one asked for, else the
// fallback file when it exists (in the browser: the fallback file only).
std::optional<std::filesystem::path> resolveFontFile(const FontFace& face);

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at a pixel size; null when the font cannot be had (logged once per name).
  TTF_Font* font(std::string_view gameName, float pixelSize);
  // Size of the text in pixels as renderText would draw it.
  Vec2 measure(std::string_view utf8, const TextStyle& style);
  // The text drawn in its colour on a transparent surface (the caller frees it); null for an
  // empty text or a missing font.
  SDL_Surface* render(std::string_view utf8, const TextStyle& style);

 private:
  struct Face {
    std::optional<std::filesystem::path> file;
    bool reported = false;
  };
  Face& face(std::string_view gameName);
  std::map<std::string, Face, std::less<>> faces_;
  // Fonts open at a pixel size, with the order they were opened in (a window resized
  // through many sizes opens one at each: the oldest close first).
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::vector<std::pair<std::string, int>> openOrder_;
  std::map<std::string, Vec2, std::less<>> measured_;  // a text's size, by text and style
  size_t measuredBytes_ = 0;
  bool ready_ = false;
};

}  // namespace brunt::engine::backends
