// Where a face of the font table lives in the browser: there is no fontconfig, and the page
// bundles each face at the table's fallback path (app/web/CMakeLists.txt), so that is the file.
#include "backends/font_library.hpp"

namespace brunt::engine::backends {

std::optional<std::filesystem::path> resolveFontFile(const FontFace& face) {
  const std::filesystem::path file(face.fallbackFile);
  std::error_code ec;
  if (!file.empty() && std::filesystem::exists(file, ec)) return file;
  return std::nullopt;
}

}  // namespace brunt::engine::backends
