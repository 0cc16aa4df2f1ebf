#pragma once
// The size of a picture without decoding it: PNG files tell it in their first chunk;
// other formats are decoded by SDL_image.
#include <filesystem>
#include <optional>

namespace brunt::engine::backends {

struct PictureSize {
  int width = 0, height = 0;
};

std::optional<PictureSize> readPictureSize(const std::filesystem::path& file);

}  // namespace brunt::engine::backends
