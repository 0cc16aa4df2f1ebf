#include "src/core/picture_size.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace brunt::engine {
namespace {

uint32_t bigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t littleEndian(const unsigned char* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
}

std::optional<PictureSize> checked(int64_t w, int64_t h) {
  if (w <= 0 || h <= 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::optional<PictureSize> readPictureSize(const std::filesystem::path& file) {
  static constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 26> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const auto got = static_cast<size_t>(in.gcount());
  if (got >= 24 && std::memcmp(head.data(), kPngSignature, 8) == 0) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return checked(bigEndian(head.data() + 16), bigEndian(head.data() + 20));
  }
  if (got >= 26 && head[0] == 'B' && head[1] == 'M') {
    // File header (14 bytes), then the info header: its size, width, height (negative
    // when the rows run top down); the old 12-byte core header has 16-bit sides.
    const uint32_t infoSize = littleEndian(head.data() + 14);
    if (infoSize == 12) return checked(head[18] | (head[19] << 8), head[20] | (head[21] << 8));
    const auto w = static_cast<int32_t>(littleEndian(head.data() + 18));
    const auto h = static_cast<int32_t>(littleEndian(head.data() + 22));
    return checked(w, h < 0 ? -int64_t{h} : int64_t{h});
  }
  return std::nullopt;
}

}  // namespace brunt::engine
