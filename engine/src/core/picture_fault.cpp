/*
 * Reads at most the first eight bytes and returns the first fault that fits, decoding nothing.
 */
#include "src/core/picture_fault.hpp"

#include <array>
#include <fstream>

namespace brunt::engine {

std::string pictureFault(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be opened";
  std::array<char, 8> head{};
  in.read(head.data(), head.size());
  const std::streamsize got = in.gcount();
  if (got == 0) return "an empty file";
  static constexpr std::array<unsigned char, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (size_t i = 0; i < kPng.size(); ++i) {
    // A file cut off after 5 matching bytes fails here at i = 5.
    if (static_cast<std::streamsize>(i) >= got || static_cast<unsigned char>(head[i]) != kPng[i]) return "not a PNG";
  }
  // Reached by any file with the full signature, even an intact one, so ask only after loading
  // failed.
  return "a damaged PNG";
}

}  // namespace brunt::engine
