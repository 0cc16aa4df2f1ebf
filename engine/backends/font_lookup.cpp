// Where a face of the font table lives on the desktop: fontconfig's match of its family and
// style, else the table's fallback file.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "backends/font_library.hpp"

namespace brunt::engine::backends {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<std::filesystem::path> resolveFontFile(const FontFace& face) {
  std::optional<std::filesystem::path> found;
  if (FcInit()) {
    const std::string family(face.family), style(face.style);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
      // fontconfig always offers something; only a face of the family asked for will do.
      bool familyMatches = false;
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (sameName(reinterpret_cast<const char*>(name), face.family)) familyMatches = true;
      FcChar8* file = nullptr;
      if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        found = std::filesystem::path(reinterpret_cast<const char*>(file));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  std::error_code ec;
  if (found && std::filesystem::exists(*found, ec)) return found;
  const std::filesystem::path fallback(face.fallbackFile);
  if (!fallback.empty() && std::filesystem::exists(fallback, ec)) return fallback;
  return std::nullopt;
}

}  // namespace brunt::engine::backends
