#pragma once
// The three font names the game uses, and the installed faces they stand for.
// The asset generator draws the texts inside pictures with the same faces, so this
// table is the one place a font is chosen. The faces come from Debian packages that
// scripts/install-deps.sh installs; fontconfig finds them by family and style.
#include <array>
#include <string_view>

namespace brunt::engine {

struct FontFace {
  std::string_view gameName;    // the name scenes use
  std::string_view family;      // fontconfig family
  std::string_view style;       // fontconfig style
  std::string_view debPackage;  // where the face comes from
  std::string_view fallbackFile;  // a path tried when fontconfig finds nothing
};

inline constexpr std::array<FontFace, 3> kFontTable{{
    {"Umbrage", "Bebas Neue", "Bold", "fonts-bebas-neue",
     "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"FrancoisOne", "DejaVu Sans", "Condensed Bold", "fonts-dejavu-extra",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
    {"PixelSix", "DotGothic16", "Regular", "fonts-dotgothic16",
     "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"},
}};

}  // namespace brunt::engine
