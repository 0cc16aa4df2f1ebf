#include "check.hpp"

#include <ostream>
#include <string>

#include "png_io.hpp"
#include "tools/art_manifest.hpp"
#include "tools/sheet_grid.hpp"

namespace brunt::artgen {

int checkAssets(const std::filesystem::path& root, std::ostream& out, std::ostream& err) {
  const std::filesystem::path manifest = root / kManifestPath;
  const tools::ManifestRead read = tools::readManifest(manifest);
  if (!read.opened) {
    err << "cannot read " << manifest.string() << "\n";
    return 1;
  }
  for (const std::string& p : read.problems) err << p << "\n";
  int problems = static_cast<int>(read.problems.size()), files = 0;
  std::uintmax_t bytes = 0;
  for (const tools::ManifestLine& l : read.lines) {
    const std::string& path = l.path;
    const int w = l.width, h = l.height, fw = l.frameW, fh = l.frameH, frames = l.frames;
    const tools::SheetGrid grid = tools::sheetGrid(fw, fh, frames);
    if (grid.width != w || grid.height != h) {
      err << path << ": listed " << w << "x" << h << " but " << frames << " frames of " << fw << "x" << fh
          << " make a " << grid.width << "x" << grid.height << " sheet\n";
      ++problems;
    }
    const std::filesystem::path file = root / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      err << path << ": missing\n";
      ++problems;
      continue;
    }
    bytes += std::filesystem::file_size(file, ec);
    ++files;
    const PngSummary s = readPngSummary(file);
    if (!s.valid) {
      err << path << ": not a valid PNG (" << s.error << ")\n";
      ++problems;
      continue;
    }
    if (s.width != w || s.height != h) {
      err << path << ": is " << s.width << "x" << s.height << ", manifest says " << w << "x" << h << "\n";
      ++problems;
    }
    if (s.fullyTransparent) {
      err << path << ": fully transparent\n";
      ++problems;
    } else if (s.singleColour) {
      err << path << ": a single colour\n";
      ++problems;
    }
  }
  out << "checked " << files << " files, " << bytes << " bytes, " << problems << " problem(s)\n";
  return problems;
}

}  // namespace brunt::artgen
