#pragma once
// Paints an asset at both resolutions and writes its files.
#include <filesystem>
#include <string>
#include <vector>

#include "asset_list.hpp"

namespace brunt::artgen {

struct ManifestLine {
  std::string path;  // relative to the asset root
  int width = 0, height = 0;
  int frameW = 0, frameH = 0;
  int frames = 1;
};

// Writes "<root>/<path>" and "<root>/<path with -x2>"; returns their manifest lines.
std::vector<ManifestLine> renderAsset(const Asset& asset, const std::filesystem::path& root);

std::string formatManifestLine(const ManifestLine& line);

}  // namespace brunt::artgen
