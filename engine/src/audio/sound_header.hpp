#pragma once
// A sound file's header, read before the file goes anywhere near the mixer, as a picture's
// is: a file that claims no channels (the mixer divides by them), an absurd rate, or an
// effect longer than an effect may be (decoded whole, an hour of silence took 1.3 GB) is
// refused with a reason, and plays silence.
#include <filesystem>
#include <optional>
#include <string>

namespace brunt::engine {

// Effects are decoded whole into memory: no longer than this. Music is streamed.
inline constexpr double kMaxEffectSeconds = 30;

struct SoundHeader {
  bool ok = false;
  std::string why;  // when refused
  int channels = 0;
  double rate = 0;                // samples a second
  std::optional<double> seconds;  // when the header says
};

// WAV, AIFF, Ogg (Vorbis or Opus, chained streams counted whole), FLAC or MP3, read from
// the header (and, for Ogg, the pages' headers): nothing is decoded.
SoundHeader readSoundHeader(const std::filesystem::path& file);
// The header, refused too when an effect's length is unknown or above kMaxEffectSeconds.
SoundHeader checkSound(const std::filesystem::path& file, bool effect);

}  // namespace brunt::engine
