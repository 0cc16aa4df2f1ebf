#pragma once
// 16-bit PCM WAV files, mono, 22050 Hz: writing the generated sounds and reading
// them back for the check.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace brunt::soundgen {

// Rounded to the nearest step; anything past full scale is held at it.
std::vector<std::int16_t> toPcm16(const Buffer& samples);
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& pcm);
// Writes the file unless it already holds exactly these bytes (so a rebuild leaves
// unchanged sounds untouched). Returns false, with `error` set, when it cannot write.
bool writeIfChanged(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error);

struct WavData {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;  // of the first channel
};
// Reads a PCM WAV; nullopt with `error` set when it is not one.
std::optional<WavData> readWav(const std::filesystem::path& file, std::string& error);

}  // namespace brunt::soundgen
