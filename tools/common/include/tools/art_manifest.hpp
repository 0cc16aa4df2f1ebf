#pragma once
// The manifest of an art generator: one line per picture it painted,
// "path width height frameW frameH frames", sorted by path. `--check` reads it back.
#include <filesystem>
#include <string>
#include <vector>

namespace brunt::tools {

struct ManifestLine {
  std::string path;  // relative to the asset root
  int width = 0, height = 0;
  int frameW = 0, frameH = 0;
  int frames = 1;
};

std::string formatManifestLine(const ManifestLine& line);

// Writes the lines, sorted by path, to root/relPath through a temporary file renamed over
// it, so no reader ever sees half a manifest. Returns what went wrong, empty on success.
std::string writeManifest(const std::filesystem::path& root, const std::string& relPath,
                          std::vector<ManifestLine> lines);

struct ManifestRead {
  bool opened = false;
  std::vector<ManifestLine> lines;    // every well-formed line, in file order
  std::vector<std::string> problems;  // "FILE:LINE: what is wrong"
};

// A malformed line is reported and left out; a line out of order or repeated is reported
// and kept.
ManifestRead readManifest(const std::filesystem::path& file);

}  // namespace brunt::tools
