// The Ogg Vorbis files encoded and read back as the game's decoders read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "ogg_file.hpp"

namespace fs = std::filesystem;

namespace brunt::soundgen {
namespace {

// A second and a bit of a chord with a noisy attack: tones and noise, as the game's sounds.
Buffer testSound(std::size_t n) {
  Buffer b(n);
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1664525u + 1013904223u;
    const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * std::exp(-t * 12.0);
    b[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 330 * t) + 0.3 * hiss);
  }
  return b;
}

class OggFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brunt_soundgen_ogg_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(OggFileTest, DecodesToAsManySamplesCloseToTheOriginal) {
  // Lengths that end on no block boundary: a loop must keep its exact length.
  for (std::size_t n : {std::size_t{1}, std::size_t{1000}, std::size_t{30011}}) {
    const Buffer in = testSound(n);
    const auto bytes = oggVorbisBytes(in, 7);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    const auto wav = readOggVorbis(write("a.ogg", bytes), error);
    ASSERT_TRUE(wav.has_value()) << error;
    EXPECT_EQ(wav->rate, kRate);
    EXPECT_EQ(wav->channels, 1);
    ASSERT_EQ(wav->samples.size(), n) << "a sound of " << n << " samples";
    if (n < 1000) continue;
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double d = wav->samples[i] / 32768.0 - in[i];
      signal += static_cast<double>(in[i]) * in[i];
      noise += d * d;
    }
    EXPECT_GT(10 * std::log10(signal / noise), 15.0) << "the decoded sound is too far from the original";
    // Far smaller than the 16-bit samples.
    EXPECT_LT(bytes.size(), n * 2 / 4);
  }
}

TEST_F(OggFileTest, TheSameSoundGivesTheSameBytes) {
  const Buffer in = testSound(20000);
  EXPECT_EQ(oggVorbisBytes(in, 42), oggVorbisBytes(in, 42));
  Buffer changed = in;
  changed[10000] += 0.25f;
  EXPECT_NE(oggVorbisBytes(in, 42), oggVorbisBytes(changed, 42));
}

TEST_F(OggFileTest, AFileThatIsNoOggVorbisSaysSo) {
  std::string error;
  EXPECT_FALSE(readOggVorbis(dir_ / "none.ogg", error).has_value());
  EXPECT_EQ(error, "cannot open");
  const std::vector<std::uint8_t> riff{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_FALSE(readOggVorbis(write("wav.ogg", riff), error).has_value());
  EXPECT_EQ(error, "not Ogg Vorbis");
  // Only the first pages (the headers and a little sound) of a real file.
  auto bytes = oggVorbisBytes(testSound(30000), 1);
  bytes.resize(bytes.size() / 3);
  const auto cut = readOggVorbis(write("cut.ogg", bytes), error);
  if (cut) EXPECT_LT(cut->samples.size(), 30000u) << "a cut file cannot give the whole sound";
}

}  // namespace
}  // namespace brunt::soundgen
