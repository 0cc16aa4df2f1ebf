#pragma once
// Paints the outputs into PNG files and writes the manifest that lists them.
#include <filesystem>
#include <string>
#include <vector>

#include "asset.hpp"
#include "tools/art_manifest.hpp"

namespace brunt::artgen {

inline constexpr const char* kManifestPath = "manifest/artgen_world.txt";

// Paints one file; returns an empty string on success, else what went wrong.
std::string writeOutput(const Output& o, const std::filesystem::path& outDir);

// Paints every output on `threads` workers (the files do not depend on each other, so the
// result is the same for any number of workers). Returns the errors, in path order.
std::vector<std::string> writeAll(const std::vector<Output>& outputs, const std::filesystem::path& outDir,
                                  unsigned threads);

// The manifest lines of the outputs (tools/art_manifest.hpp writes them).
std::vector<tools::ManifestLine> manifestLines(const std::vector<Output>& outputs);

}  // namespace brunt::artgen
