#pragma once
// PNG files in and out. Writing takes a Cairo ARGB32 surface (premultiplied), stores
// straight alpha, and drops the alpha channel when every pixel is opaque. The zlib
// settings are fixed, so the same pixels always give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace brunt::artgen {

// Throws std::runtime_error with the path on failure.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);

struct PngSummary {
  bool valid = false;
  std::string error;          // why the file could not be read
  int width = 0;
  int height = 0;
  bool singleColour = false;  // every pixel has the same RGBA value
  bool fullyTransparent = false;
};

PngSummary readPngSummary(const std::filesystem::path& file);

}  // namespace brunt::artgen
