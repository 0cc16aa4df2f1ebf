/*
 * Opens three font files with FreeType, wraps each as a Cairo face and shares them through one
 * global pointer. Build a book first, then pass it to setFonts, because fonts() throws until a
 * book has been set. Each FreeType face is tied to its Cairo face, which dictates the order of
 * teardown.
 */
#include "fonts.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/font_table.hpp"
#include "tools/font_files.hpp"

namespace brunt::artgen {
namespace {

// Borrowed, not owned: the book must outlive every use of fonts().
const FontBook* gBook = nullptr;

}  // namespace

FontBook::FontBook() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType could not start");
  library_ = lib;
  FcInit();
  for (size_t i = 0; i < engine::kFontTable.size() && i < 3; ++i) {
    const engine::FontFace& f = engine::kFontTable[i];
    auto file = tools::fontconfigFile(f);
    if (!file) file = tools::fallbackFile(f);
    if (!file) throw std::runtime_error(tools::missingFontMessage(f));
    FT_Face face = nullptr;
    // The index selects one face inside the file, since a font collection can hold several.
    if (FT_New_Face(lib, file->path.c_str(), file->index, &face) != 0)
      throw std::runtime_error("cannot open font file " + file->path);
    faces_[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo may keep the face in its caches after we let go; it closes the file itself.
    static const cairo_user_data_key_t kFaceKey{};
    // From here Cairo owns the FreeType face: the callback closes it when the last reference to
    // the Cairo face goes.
    cairo_font_face_set_user_data(faces_[i], &kFaceKey, face,
                                  [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    files_[i] = file->path;
  }
}

FontBook::~FontBook() {
  for (int i = 0; i < 3; ++i) {
    if (faces_[i]) cairo_font_face_destroy(faces_[i]);
  }
  // Empties Cairo's font caches, which closes the faces, before FreeType goes away.
  cairo_debug_reset_static_data();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
  FcFini();
}

std::string FontBook::describe() const {
  std::string out;
  for (size_t i = 0; i < 3; ++i) {
    out += std::string(engine::kFontTable[i].gameName) + ": " + files_[i] + "\n";
  }
  return out;
}

const FontBook& fonts() {
  if (!gBook) throw std::logic_error("fonts used before the font book was opened");
  return *gBook;
}

void setFonts(const FontBook* book) { gBook = book; }

}  // namespace brunt::artgen
