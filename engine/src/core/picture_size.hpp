#pragma once
// The size of a picture from its header, without decoding it: PNG files tell it in their
// first chunk, BMP files in their info header. Other formats are not read (nothing of the
// game's is in them, and their size could only be learnt by decoding).
#include <filesystem>
#include <optional>

namespace brunt::engine {

struct PictureSize {
  int width = 0, height = 0;
};

std::optional<PictureSize> readPictureSize(const std::filesystem::path& file);

}  // namespace brunt::engine
