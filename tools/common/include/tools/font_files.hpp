#pragma once
// Where the faces of the engine's font table are on this machine: the file fontconfig
// gives for a face's family and style, or else the table's fallback file. Each generator
// opens the file its own way.
#include <optional>
#include <string>

namespace brunt::engine {
struct FontFace;
}

namespace brunt::tools {

struct FontFile {
  std::string path;
  int index = 0;  // the face inside the file
};

// The file fontconfig matches to the face's family and style; none when it would only
// put another family in their place. Fontconfig must be started (FcInit).
std::optional<FontFile> fontconfigFile(const engine::FontFace& face);
// The table's fallback file, when it exists.
std::optional<FontFile> fallbackFile(const engine::FontFace& face);
// What to tell the person whose machine has neither.
std::string missingFontMessage(const engine::FontFace& face);

}  // namespace brunt::tools
