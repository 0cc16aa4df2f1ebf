/*
 * Compares a manifest line with the picture it names. checkListedPicture first holds the listed
 * size against the frame grid, then looks for the file and has readPngSummary decode it. Faults
 * are gathered as texts that begin with the path, so several can be reported at once. A missing or
 * undecodable file ends the check early, as there are no pixels to judge.
 */
#include "tools/picture_check.hpp"

#include <png.h>

#include <system_error>

#include "tools/sheet_grid.hpp"

namespace brunt::tools {

PngSummary readPngSummary(const std::filesystem::path& file) {
  PngSummary s;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    s.error = image.message;
    png_image_free(&image);
    return s;
  }
  // Asking for RGBA makes libpng convert whatever the file holds to four bytes a pixel, which the
  // loop below relies on.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    s.error = image.message;
    png_image_free(&image);
    return s;
  }
  s.valid = true;
  s.width = static_cast<int>(image.width);
  s.height = static_cast<int>(image.height);
  // Both flags start true and wait to be disproved: by a pixel unlike the first, and by one with
  // some alpha. Once both are false, no later pixel can change the answer.
  s.singleColour = true;
  s.fullyTransparent = true;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    if (pixels[i] != pixels[0] || pixels[i + 1] != pixels[1] || pixels[i + 2] != pixels[2] ||
        pixels[i + 3] != pixels[3])
      s.singleColour = false;
    if (pixels[i + 3] != 0) s.fullyTransparent = false;
    if (!s.singleColour && !s.fullyTransparent) break;
  }
  return s;
}

PictureCheck checkListedPicture(const std::filesystem::path& root, const ManifestLine& l) {
  PictureCheck c;
  auto problem = [&](const std::string& what) { c.problems.push_back(l.path + ": " + what); };
  const SheetGrid grid = sheetGrid(l.frameW, l.frameH, l.frames);
  if (grid.width != l.width || grid.height != l.height)
    problem("listed " + std::to_string(l.width) + "x" + std::to_string(l.height) + " but " + std::to_string(l.frames) +
            " frames of " + std::to_string(l.frameW) + "x" + std::to_string(l.frameH) + " make a " +
            std::to_string(grid.width) + "x" + std::to_string(grid.height) + " sheet");
  const std::filesystem::path file = root / l.path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem("missing");
    return c;
  }
  // Present only means that a file is there; it may still fail to decode.
  c.present = true;
  c.bytes = std::filesystem::file_size(file, ec);
  const PngSummary s = readPngSummary(file);
  if (!s.valid) {
    problem("not a valid PNG (" + s.error + ")");
    return c;
  }
  if (s.width != l.width || s.height != l.height)
    problem("is " + std::to_string(s.width) + "x" + std::to_string(s.height) + ", manifest says " +
            std::to_string(l.width) + "x" + std::to_string(l.height));
  // A transparent picture can be of a single colour too, so this is asked first and only one of
  // the two is reported.
  if (s.fullyTransparent)
    problem("fully transparent");
  else if (s.singleColour)
    problem("a single colour");
  return c;
}

}  // namespace brunt::tools
