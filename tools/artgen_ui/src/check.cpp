#include "check.hpp"

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "png_io.hpp"
#include "tools/sheet_grid.hpp"

namespace brunt::artgen {

int checkAssets(const std::filesystem::path& root, std::ostream& out, std::ostream& err) {
  const std::filesystem::path manifest = root / kManifestPath;
  std::ifstream in(manifest);
  if (!in) {
    err << "cannot read " << manifest.string() << "\n";
    return 1;
  }
  int problems = 0, files = 0;
  std::uintmax_t bytes = 0;
  std::set<std::string> seen;
  std::string line, previous;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string path;
    int w = 0, h = 0, fw = 0, fh = 0, frames = 0;
    std::string extra;
    if (!(fields >> path >> w >> h >> fw >> fh >> frames) || (fields >> extra) || w <= 0 || h <= 0 ||
        fw <= 0 || fh <= 0 || frames <= 0) {
      err << manifest.string() << ":" << lineNo << ": malformed line \"" << line << "\"\n";
      ++problems;
      continue;
    }
    if (!previous.empty() && !(previous < path)) {
      err << manifest.string() << ":" << lineNo << ": not sorted or repeated: " << path << "\n";
      ++problems;
    }
    previous = path;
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
