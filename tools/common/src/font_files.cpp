/*
 * Finds the font file for a face, either by asking fontconfig or by testing the face's own
 * fallback path. The two lookups do not call each other and return an empty optional on failure,
 * so a caller can try one, then the other, and then show the message.
 */
#include "tools/font_files.hpp"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string_view>

#include "engine/font_table.hpp"

namespace brunt::tools {
namespace {

// A pattern may carry several values for one object, such as a family name in several languages,
// so they are compared in turn until the index runs out.
bool hasValue(FcPattern* p, const char* object, std::string_view wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i)
    if (std::string_view(reinterpret_cast<const char*>(value)) == wanted) return true;
  return false;
}

}  // namespace

std::optional<FontFile> fontconfigFile(const engine::FontFace& face) {
  const std::string family(face.family), style(face.style);
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, want, &result);
  FcPatternDestroy(want);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  // FcFontMatch offers its nearest font even when the wanted one is not installed. Comparing the
  // names on the match turns such a substitute away.
  if (hasValue(match, FC_FAMILY, family) && hasValue(match, FC_STYLE, style) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = FontFile{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
  }
  // The file string belongs to match, so it had to be copied into found before this.
  FcPatternDestroy(match);
  return found;
}

std::optional<FontFile> fallbackFile(const engine::FontFace& face) {
  const std::string file(face.fallbackFile);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  return FontFile{file, 0};
}

std::string missingFontMessage(const engine::FontFace& face) {
  return "font \"" + std::string(face.gameName) + "\" (" + std::string(face.family) + " " + std::string(face.style) +
         ") not found; install the Debian package " + std::string(face.debPackage);
}

}  // namespace brunt::tools
