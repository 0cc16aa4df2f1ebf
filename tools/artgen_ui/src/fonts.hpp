#pragma once
// The game's three faces, looked up through fontconfig by the family and style of the
// engine's font table, with the table's fallback file when fontconfig finds nothing.
// Faces are opened straight from their files so that no user font setting (hinting,
// substitutions) can change a picture.
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace brunt::artgen {

enum class Font { Umbrage, FrancoisOne, PixelSix };

class FontBook {
 public:
  // Opens the three faces; throws std::runtime_error naming the missing package.
  FontBook();
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  cairo_font_face_t* face(Font f) const { return faces_[static_cast<int>(f)]; }
  // One line per face: game name, file used.
  std::string describe() const;

 private:
  void* library_ = nullptr;  // FT_Library
  cairo_font_face_t* faces_[3] = {nullptr, nullptr, nullptr};
  std::string files_[3];
};

// The book every painter uses; set once by main before painting starts.
const FontBook& fonts();
void setFonts(const FontBook* book);

}  // namespace brunt::artgen
