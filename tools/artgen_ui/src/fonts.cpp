#include "fonts.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/font_table.hpp"

namespace brunt::artgen {
namespace {

const FontBook* gBook = nullptr;

bool hasValue(FcPattern* p, const char* object, std::string_view wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i) {
    if (wanted == reinterpret_cast<const char*>(value)) return true;
  }
  return false;
}

// The file fontconfig picks for family + style, or empty when it would only substitute.
std::string findByFontconfig(const engine::FontFace& f) {
  FcPattern* pat = FcPatternCreate();
  const std::string family(f.family), style(f.style);
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string file;
  if (match && hasValue(match, FC_FAMILY, f.family) && hasValue(match, FC_STYLE, f.style)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  return file;
}

}  // namespace

FontBook::FontBook() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType could not start");
  library_ = lib;
  FcInit();
  for (size_t i = 0; i < engine::kFontTable.size() && i < 3; ++i) {
    const engine::FontFace& f = engine::kFontTable[i];
    std::string file = findByFontconfig(f);
    if (file.empty() && std::filesystem::exists(std::string(f.fallbackFile))) file = f.fallbackFile;
    if (file.empty())
      throw std::runtime_error("font \"" + std::string(f.gameName) + "\" (" + std::string(f.family) + " " +
                               std::string(f.style) + ") not found; install the package " +
                               std::string(f.debPackage));
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0)
      throw std::runtime_error("cannot open font file " + file);
    faces_[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo may keep the face in its caches after we let go; it closes the file itself.
    static const cairo_user_data_key_t kFaceKey{};
    cairo_font_face_set_user_data(faces_[i], &kFaceKey, face,
                                  [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    files_[i] = file;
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
