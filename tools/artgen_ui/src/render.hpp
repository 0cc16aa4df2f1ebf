#pragma once
// Paints an asset at both resolutions and writes its files.
#include <filesystem>
#include <string>
#include <vector>

#include "asset_list.hpp"
#include "tools/art_manifest.hpp"

namespace brunt::artgen {

// Writes "<root>/<path>" and "<root>/<path with -x2>"; returns their manifest lines.
std::vector<tools::ManifestLine> renderAsset(const Asset& asset, const std::filesystem::path& root);

}  // namespace brunt::artgen
