#pragma once
// `--contact ASSETS OUT`: every sprite sheet the generators painted, read from their
// manifests, laid out frame by frame with its path and each frame's number, in one PNG for
// review. The art is looked at there, not committed.
#include <filesystem>

namespace brunt::artgen {

int writeContactSheet(const std::filesystem::path& assets, const std::filesystem::path& out);

}  // namespace brunt::artgen
