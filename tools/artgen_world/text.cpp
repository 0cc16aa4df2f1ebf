/*
 * Finds, measures and paints lines of text with three cairo font faces kept in one shared array.
 * loadFonts fills that array before anything is measured or drawn, and releaseFonts drops the
 * faces once drawing is over. Measuring and painting share selectFont and layout, so a measured
 * width is the width that gets painted. Fitting repeats the measurement on a shrinking copy of the
 * style, then hands that copy to the centred painter.
 */
#include "text.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <string>
#include <vector>

#include "engine/font_table.hpp"
#include "tools/font_files.hpp"

namespace brunt::artgen {
namespace {

struct LoadedFace {
  cairo_font_face_t* face = nullptr;
  std::string source;
};

// Filled in kFontTable's order but read by Font's value, so the two orders must agree and the
// table can hold three entries at most.
std::array<LoadedFace, 3> gFaces;

// A pattern that names only the file, with hinting off, so the letters come out the same
// whatever the machine's fontconfig settings are.
cairo_font_face_t* faceForFile(const std::string& file, int index) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(p, FC_INDEX, index);
  FcPatternAddBool(p, FC_HINTING, FcFalse);
  FcPatternAddBool(p, FC_ANTIALIAS, FcTrue);
  FcPatternAddBool(p, FC_AUTOHINT, FcFalse);
  cairo_font_face_t* f = cairo_ft_font_face_create_for_pattern(p);
  FcPatternDestroy(p);
  // Cairo reports failure through an error face, not a null pointer, so the status is turned into
  // null here for loadOne to test.
  if (cairo_font_face_status(f) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(f);
    return nullptr;
  }
  return f;
}

bool loadOne(const engine::FontFace& spec, LoadedFace& out, std::string& error) {
  if (const auto file = tools::fontconfigFile(spec)) {
    out.source = file->path;
    out.face = faceForFile(file->path, file->index);
  }
  // Also reached when fontconfig named a file that cairo could not open, so the fallback gets its
  // turn then too.
  if (out.face == nullptr) {
    if (const auto file = tools::fallbackFile(spec)) {
      out.source = file->path;
      out.face = faceForFile(file->path, file->index);
    }
  }
  if (out.face == nullptr) {
    error = tools::missingFontMessage(spec);
    return false;
  }
  return true;
}

// Null until loadFonts has run; cairo takes a null face as its default font and raises no error.
cairo_font_face_t* faceOf(Font f) { return gFaces[static_cast<std::size_t>(f)].face; }

void selectFont(cairo_t* cr, const TextStyle& st) {
  cairo_set_font_face(cr, faceOf(st.font));
  cairo_set_font_size(cr, st.size);
  tools::useUnhintedText(cr);
}

// The glyphs of a line laid out from x = 0 on the baseline, with the letter spacing.
std::vector<cairo_glyph_t> layout(cairo_t* cr, std::string_view text, const TextStyle& st, double& width) {
  std::vector<cairo_glyph_t> out;
  width = 0;
  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // On failure the line counts as empty, with width 0.
  if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                       nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
    return out;
  double shift = 0;
  for (int i = 0; i < count; ++i) {
    cairo_glyph_t g = glyphs[i];
    g.x += shift;
    out.push_back(g);
    shift += st.tracking;
  }
  if (count > 0) {
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr, glyphs + count - 1, 1, &ext);
    // The last glyph's advance ends the line, and no spacing follows it: four letters with
    // tracking 2 leave shift at 8, of which 6 counts.
    width = glyphs[count - 1].x + ext.x_advance + shift - st.tracking;
  }
  cairo_glyph_free(glyphs);
  return out;
}

double capHeight(cairo_t* cr) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "H", &ext);
  // The bearing is negative because y grows downward and the letter stands above the baseline.
  return -ext.y_bearing;
}

}  // namespace

bool loadFonts(std::string& error) {
  if (!FcInit()) {
    error = "fontconfig could not start";
    return false;
  }
  for (std::size_t i = 0; i < engine::kFontTable.size(); ++i)
    if (!loadOne(engine::kFontTable[i], gFaces[i], error)) return false;
  return true;
}

void releaseFonts() {
  for (auto& f : gFaces) {
    if (f.face != nullptr) cairo_font_face_destroy(f.face);
    f.face = nullptr;
  }
  // Cairo keeps the faces (and their fontconfig patterns) in caches of its own; emptying
  // them at the end keeps the leak checker of the sanitizer builds quiet.
  cairo_debug_reset_static_data();
  // Must come last, after the faces and cairo's caches have let go of their fontconfig patterns.
  FcFini();
}

std::string fontSource(Font f) { return gFaces[static_cast<std::size_t>(f)].source; }

Pt measureText(cairo_t* cr, std::string_view text, const TextStyle& st) {
  Saved keep(cr);
  selectFont(cr, st);
  double w = 0;
  layout(cr, text, st, w);
  return {w, capHeight(cr)};
}

void drawTextCentred(cairo_t* cr, std::string_view text, Pt centre, const TextStyle& st) {
  Saved keep(cr);
  // Letters always read the right way, also on a picture painted mirrored.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // A negative determinant means the current transform mirrors. Flipping again about the vertical
  // line through the centre undoes that without moving the text: with centre.x 50, x 60 goes to
  // 40.
  if (m.xx * m.yy - m.xy * m.yx < 0) {
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -centre.x, -centre.y);
  }
  selectFont(cr, st);
  double w = 0;
  auto glyphs = layout(cr, text, st, w);
  const double ox = centre.x - w / 2;
  // The baseline goes half a capital below the centre: a cap height of 14 around y 100 spans 93 to
  // 107.
  const double oy = centre.y + capHeight(cr) / 2;
  for (auto& g : glyphs) {
    g.x += ox;
    g.y += oy;
  }
  const int n = static_cast<int>(glyphs.size());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (st.shadow > 0) {
    Saved s(cr);
    cairo_translate(cr, st.shadow, st.shadow);
    cairo_new_path(cr);
    cairo_glyph_path(cr, glyphs.data(), n);
    setColor(cr, st.ink);
    cairo_fill_preserve(cr);
    if (st.outline > 0) {
      cairo_set_line_width(cr, st.outline * 2);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
  }
  // Cairo's save and restore leave the current path alone, so leftovers from the caller would be
  // painted along with the letters.
  cairo_new_path(cr);
  cairo_glyph_path(cr, glyphs.data(), n);
  if (st.outline > 0) {
    cairo_set_line_width(cr, st.outline * 2);  // half of it is covered by the fill
    setColor(cr, st.ink);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, st.fill);
  cairo_fill(cr);
}

void drawTextFitted(cairo_t* cr, std::string_view text, Pt centre, double maxWidth, TextStyle st) {
  for (int i = 0; i < 40; ++i) {
    const Pt m = measureText(cr, text, st);
    if (m.x + st.outline * 2 <= maxWidth) break;
    st.size *= 0.94;
    st.tracking *= 0.94;
  }
  drawTextCentred(cr, text, centre, st);
}

}  // namespace brunt::artgen
