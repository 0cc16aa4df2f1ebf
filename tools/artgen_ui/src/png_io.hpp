#pragma once
// PNG files out; tools/picture_check.hpp reads them back. Writing takes a Cairo ARGB32
// surface (premultiplied), stores straight alpha, and drops the alpha channel when every
// pixel is opaque. The zlib settings are fixed, so the same pixels always give the same
// bytes.
#include <filesystem>

typedef struct _cairo_surface cairo_surface_t;

namespace brunt::artgen {

// Throws std::runtime_error with the path on failure.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace brunt::artgen
