/*
 * Writes a list of pictures as sorted text, one to a line, and reads such text back, noting the
 * lines that break the form. The writer sorts by the same string comparison that the reader checks
 * with. Fields are parted by whitespace, so a path must hold none. Writing returns an error text,
 * empty on success, while reading collects its problems and goes on to the end.
 */
#include "tools/art_manifest.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace brunt::tools {

std::string formatManifestLine(const ManifestLine& l) {
  std::ostringstream os;
  os << l.path << ' ' << l.width << ' ' << l.height << ' ' << l.frameW << ' ' << l.frameH << ' ' << l.frames;
  return os.str();
}

std::string writeManifest(const std::filesystem::path& root, const std::string& relPath,
                          std::vector<ManifestLine> lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const ManifestLine& a, const ManifestLine& b) { return a.path < b.path; });
  const std::filesystem::path manifest = root / relPath;
  std::error_code ec;
  std::filesystem::create_directories(manifest.parent_path(), ec);
  if (ec) return "cannot make the folder " + manifest.parent_path().string() + ": " + ec.message();
  // The new text goes into a file beside the old manifest and takes its name only at the end, so a
  // write that is seen to fail leaves the earlier manifest in place.
  const std::filesystem::path temp = manifest.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const ManifestLine& l : lines) out << formatManifestLine(l) << '\n';
    if (!out) return "cannot write " + temp.string();
  }
  std::filesystem::rename(temp, manifest, ec);
  if (ec) return "cannot write " + manifest.string() + ": " + ec.message();
  return {};
}

ManifestRead readManifest(const std::filesystem::path& file) {
  ManifestRead read;
  std::ifstream in(file);
  if (!in) return read;
  read.opened = true;
  std::string text, previous;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty()) continue;
    const std::string where = file.string() + ":" + std::to_string(lineNo) + ": ";
    std::istringstream fields(text);
    ManifestLine l;
    std::string extra;
    // The try for one more field has to fail: "a.png 4 4 4 4 1 extra" is as malformed as a line
    // cut short.
    if (!(fields >> l.path >> l.width >> l.height >> l.frameW >> l.frameH >> l.frames) || (fields >> extra) ||
        l.width <= 0 || l.height <= 0 || l.frameW <= 0 || l.frameH <= 0 || l.frames <= 0) {
      read.problems.push_back(where + "malformed line \"" + text + "\"");
      continue;
    }
    // A misplaced line is reported but still kept, and the next line is compared with it.
    // Malformed lines never get here, so they leave previous as it was.
    if (!previous.empty() && !(previous < l.path)) read.problems.push_back(where + "not sorted or repeated: " + l.path);
    previous = l.path;
    read.lines.push_back(std::move(l));
  }
  return read;
}

}  // namespace brunt::tools
