#pragma once
// Why a picture file that exists could not be loaded, in a player's words: "not a PNG",
// "an empty file", "a damaged PNG", "cannot be opened".
#include <filesystem>
#include <string>

namespace brunt::engine {

std::string pictureFault(const std::filesystem::path& file);

}  // namespace brunt::engine
