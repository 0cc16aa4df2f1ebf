/*
 * Writes a cairo image surface to a PNG file, without an alpha channel when every pixel is opaque.
 * The pixels are first converted into a packed buffer, and only then is the file opened and handed
 * to libpng. Failures to open or encode are thrown as runtime errors, with the file handle closed
 * by its owner on every way out.
 */
#include "png_io.hpp"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brunt::artgen {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Cairo keeps colours premultiplied by alpha; PNG wants them straight.
std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
  // Zero alpha holds no colour and would divide by zero. Otherwise the result is rounded to
  // nearest: 64 at alpha 128 gives 16384 / 128 = 128. The cap catches a colour greater than its
  // alpha.
  if (a == 0) return 0;
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
}

}  // namespace

// Expects an image surface with 32-bit pixels and alpha in the top byte.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  // Pending drawing must reach memory before the pixels are read.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  bool opaque = true;
  for (int y = 0; y < h && opaque; ++y) {
    // Rows are found by the stride in bytes, since cairo may pad them. Reading whole 32-bit values
    // makes the shifts work on either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // One pixel that isn't fully opaque settles the matter and ends both loops.
      if ((row[x] >> 24) != 255) {
        opaque = false;
        break;
      }
    }
  }
  const int channels = opaque ? 3 : 4;
  // The buffer has no padding: 300 x 200 opaque pixels take 180000 bytes, 900 a row. The sizes are
  // widened before multiplying so that the product isn't computed in int.
  std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * static_cast<size_t>(channels);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      const std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (opaque) {
        *out++ = static_cast<std::uint8_t>(r);
        *out++ = static_cast<std::uint8_t>(g);
        *out++ = static_cast<std::uint8_t>(b);
      } else {
        *out++ = unpremultiply(r, a);
        *out++ = unpremultiply(g, a);
        *out++ = unpremultiply(b, a);
        *out++ = static_cast<std::uint8_t>(a);
      }
    }
  }

  FilePtr fp(std::fopen(file.string().c_str(), "wb"));
  if (!fp) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not start for " + file.string());
  }
  // Libpng reports errors by jumping back here, so this must be set before the writing calls
  // below. The structs are freed by hand, as no destructor owns them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + file.string());
  }
  png_init_io(png, fp.get());
  // These settings affect speed, memory and file size, not the picture.
  png_set_compression_level(png, 6);
  png_set_compression_mem_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t rowBytes = static_cast<size_t>(w) * static_cast<size_t>(channels);
  for (int y = 0; y < h; ++y) png_write_row(png, pixels.data() + static_cast<size_t>(y) * rowBytes);
  // Finishes the image data and writes the closing chunk, so it has to follow the last row.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace brunt::artgen
