#pragma once
// Ogg Vorbis files, mono, 22050 Hz, encoded with libvorbis: what the game plays on the
// desktop and in the browser (a tenth of the size of the same sound as 16-bit WAV), and the
// decoder the check reads them back with.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dsp.hpp"
#include "wav_file.hpp"

namespace brunt::soundgen {

// The encoder's quality, from -0.1 to 1: 0.4 is about 45 kbit/s for our mono 22050 Hz.
inline constexpr float kVorbisQuality = 0.4f;

// The same samples give the same bytes (the stream's serial number comes from `serial`),
// so a rebuild leaves an unchanged sound's file alone.
std::vector<std::uint8_t> oggVorbisBytes(const Buffer& samples, std::uint32_t serial, float quality = kVorbisQuality);
// Decodes a whole file as 16-bit samples (the first channel); nullopt with `error` set when
// it is not Ogg Vorbis.
std::optional<WavData> readOggVorbis(const std::filesystem::path& file, std::string& error);
// The samples of the bytes, decoded as the game's decoder would: the same as readOggVorbis,
// as floats in [-1, 1], for the encoder's own peak check.
std::optional<Buffer> decodeOggVorbis(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace brunt::soundgen
