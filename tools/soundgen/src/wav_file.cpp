/*
 * Converts float samples to 16-bit PCM, wraps them in a WAV header, stores the bytes on disk and
 * parses such files back. Writing runs toPcm16, wavBytes, writeIfChanged; the byte helpers build
 * and read the little-endian fields by hand, so the result does not depend on the host's byte
 * order. readWav walks the chunks rather than assuming the 44-byte header that wavBytes makes, so
 * it also takes files with extra chunks. Failures on disk or in parsing come back through the
 * error string.
 */
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace brunt::soundgen {

namespace {

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that four bytes exist at this offset. Each byte is
// widened before its shift, so the top one cannot run into a sign bit.
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Buffer& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Scaling by 32767 keeps both sides equal, so -1.0 becomes -32767 and -32768 is never
    // produced.
    const double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return pcm;
}

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8 is 36. The
  // data length is even, so no pad byte follows it.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kRate);
  put32(b, kRate * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  // The cast keeps the two's complement bits, so -1 is stored as FF FF.
  for (std::int16_t s : pcm) put16(b, static_cast<std::uint16_t>(s));
  return b;
}

bool writeIfChanged(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  // Comparing sizes first saves reading a file that must differ. For a missing file the size call
  // sets ec, which the second test catches.
  if (std::filesystem::file_size(file, ec) == bytes.size() && !ec) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == bytes) return true;
  }
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  // Written beside the file and renamed over it, so an interrupted build never
  // leaves half a sound behind.
  const auto partial = std::filesystem::path(file.string() + ".part");
  {
    // The inner block closes the stream before the rename, and a leftover partial file is
    // truncated.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out buffered write errors, such as a full disk, while the old file is
    // still in place.
    if (!out.flush()) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = "cannot rename " + partial.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<WavData> readWav(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  WavData wav;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = get32(b, at + 4);
    const std::size_t body = at + 8;
    // This check covers the reads of the chunk's body below, which have no bounds checks of their
    // own.
    if (body + size > b.size()) {
      error = "a chunk runs past the end of the file";
      return std::nullopt;
    }
    if (tagAt(b, at, "fmt ")) {
      // The size test must come first: the format fields reach up to byte 15 of the body.
      if (size < 16 || get16(b, body) != 1) {
        error = "not PCM";
        return std::nullopt;
      }
      wav.channels = get16(b, body + 2);
      wav.rate = static_cast<int>(get32(b, body + 4));
      wav.bits = get16(b, body + 14);
      haveFormat = true;
    } else if (tagAt(b, at, "data")) {
      if (!haveFormat || wav.bits != 16 || wav.channels < 1) {
        error = "sample data before a 16-bit format";
        return std::nullopt;
      }
      const std::size_t frame = 2 * static_cast<std::size_t>(wav.channels);
      // A trailing partial frame is dropped. Stereo frames take 4 bytes, so 18 bytes of data give
      // 4 frames, and the loop keeps the first sample of each.
      const std::size_t frames = size / frame;
      wav.samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) wav.samples[i] = static_cast<std::int16_t>(get16(b, body + i * frame));
      return wav;
    }
    // Chunks start on even offsets: a body of 5 bytes is followed by one pad byte that its size
    // does not count.
    at = body + size + (size & 1u);
  }
  error = "no sample data";
  return std::nullopt;
}

}  // namespace brunt::soundgen
