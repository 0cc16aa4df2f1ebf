#pragma once
// `--check DIR`: reads the manifest back and verifies every file it lists.
#include <filesystem>
#include <iosfwd>

namespace brunt::artgen {

inline constexpr const char* kManifestPath = "manifest/artgen_ui.txt";

// Prints one line per problem to `err` and a summary to `out`; returns the number of
// problems (0 = the folder passes).
int checkAssets(const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace brunt::artgen
