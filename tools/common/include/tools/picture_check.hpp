#pragma once
// Reading a painted picture back for `--check`: both art generators list their PNG files
// in a manifest (tools/art_manifest.hpp) and verify each one the same way.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art_manifest.hpp"

namespace brunt::tools {

struct PngSummary {
  bool valid = false;
  std::string error;  // why the file could not be read
  int width = 0;
  int height = 0;
  bool singleColour = false;  // every pixel has the same RGBA value
  bool fullyTransparent = false;
};

PngSummary readPngSummary(const std::filesystem::path& file);

struct PictureCheck {
  bool present = false;         // the file is there
  std::uintmax_t bytes = 0;     // its size on disk
  std::vector<std::string> problems;  // "path: what is wrong"
};

// The picture a manifest line names under `root`: the listed size is the grid its frames
// make, the file is there, it is a PNG of that size, and neither fully transparent nor
// one colour.
PictureCheck checkListedPicture(const std::filesystem::path& root, const ManifestLine& line);

}  // namespace brunt::tools
