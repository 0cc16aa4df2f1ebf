#pragma once
// Renders every piece into the asset folder and writes the manifest.
#include <filesystem>
#include <iosfwd>

namespace brunt::soundgen {

inline constexpr const char* kManifest = "manifest/soundgen.txt";

// Returns the process exit code; says what it did (or why it failed) on `out`/`err`.
int generateAll(const std::filesystem::path& outDir, unsigned jobs, std::ostream& out, std::ostream& err);

}  // namespace brunt::soundgen
