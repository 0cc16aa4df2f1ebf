/*
 * Finds a picture's width and height, from the first 24 bytes when the file starts with the PNG
 * signature, else by having SDL_image decode it and dropping the pixels.
 */
#include "backends/picture_size.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

namespace brunt::engine::backends {
namespace {

// The highest byte comes first: 00 00 02 80 gives 2 * 256 + 128 = 640.
uint32_t bigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<PictureSize> readPictureSize(const std::filesystem::path& file) {
  static constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // A file shorter than 24 bytes fails the count and goes to SDL_image instead.
  if (in.gcount() == static_cast<std::streamsize>(head.size()) && std::memcmp(head.data(), kPngSignature, 8) == 0) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = bigEndian(head.data() + 16), h = bigEndian(head.data() + 20);
    // Both must fit the int fields of PictureSize; a PNG refused here is not tried with SDL_image.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
  }
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return std::nullopt;
  PictureSize size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

}  // namespace brunt::engine::backends
