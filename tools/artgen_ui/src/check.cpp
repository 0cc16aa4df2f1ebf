/*
 * Turns a folder's manifest into a pass or fail count: problems met while reading the list and
 * problems found in the pictures go to one stream and into one total, which is also the return
 * value.
 */
#include "check.hpp"

#include <ostream>
#include <string>

#include "tools/art_manifest.hpp"
#include "tools/picture_check.hpp"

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
    const tools::PictureCheck c = tools::checkListedPicture(root, l);
    // A listed picture that is not present adds nothing to the file and byte totals, yet its
    // problems still count below.
    if (c.present) {
      ++files;
      bytes += c.bytes;
    }
    for (const std::string& p : c.problems) err << p << "\n";
    problems += static_cast<int>(c.problems.size());
  }
  out << "checked " << files << " files, " << bytes << " bytes, " << problems << " problem(s)\n";
  return problems;
}

}  // namespace brunt::artgen
