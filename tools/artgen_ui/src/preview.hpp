#pragma once
// Looking at the pictures as a player would: `--preview ASSETS OUT` lays the generated
// files out as the screens of the game (HUD over a road, the results page with its
// numbers, the world map with a postcard up, the shop...) and writes one PNG per
// screen; `--zoom IN FACTOR OUT` blows one picture up over a chequerboard.
#include <filesystem>

namespace brunt::artgen {

int writePreviews(const std::filesystem::path& assets, const std::filesystem::path& out);
int writeZoom(const std::filesystem::path& in, double factor, const std::filesystem::path& out);

}  // namespace brunt::artgen
