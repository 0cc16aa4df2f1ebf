// The WAV files written and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "wav_file.hpp"

namespace fs = std::filesystem;

namespace brunt::soundgen {
namespace {

// Unlike the fixture of the check tests, this one creates its folder, because writeRaw opens files
// directly and makes no directories.
class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brunt_soundgen_wav_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void writeRaw(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir_;
};

TEST_F(WavFileTest, RoundTripsMono16BitAt22050) {
  // Includes both ends of the 16-bit range. -32768 can be tested only by starting from PCM, as
  // toPcm16 stops at -32767.
  const std::vector<std::int16_t> pcm{0, 1, -1, 32767, -32768, 1234, -4321};
  std::string error;
  // The sound folder does not exist yet, so this also covers creating the parent.
  ASSERT_TRUE(writeIfChanged(dir_ / "sound/a.wav", wavBytes(pcm), error)) << error;
  const auto wav = readWav(dir_ / "sound/a.wav", error);
  ASSERT_TRUE(wav.has_value()) << error;
  EXPECT_EQ(wav->rate, 22050);
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->bits, 16);
  EXPECT_EQ(wav->samples, pcm);
  EXPECT_EQ(fs::file_size(dir_ / "sound/a.wav"), 44u + 2 * pcm.size());
}

TEST_F(WavFileTest, RoundsAndHoldsAtFullScale) {
  // 0.5 * 32767 is 16383.5, and lround takes halves away from zero, hence 16384.
  const auto pcm = toPcm16({0.0f, 0.5f, -0.25f, 1.0f, 1.5f, -1.5f});
  EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 16384, -8192, 32767, 32767, -32767}));
}

TEST_F(WavFileTest, RefusesWhatIsNotPcmWav) {
  // Four samples make 52 bytes. Each variant below spoils one thing, so each reaches a different
  // refusal: byte 20 holds the format code, byte 34 the bits per sample.
  auto good = wavBytes({1, 2, 3, 4});
  auto floatFormat = good;
  floatFormat[20] = 3;  // IEEE float
  auto cut = good;
  cut.resize(good.size() - 3);  // the data chunk runs past the end
  auto eightBit = good;
  eightBit[34] = 8;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"text", {'h', 'e', 'l', 'l', 'o'}}, {"float", floatFormat}, {"cut", cut}, {"8bit", eightBit}, {"empty", {}}};
  for (const auto& c : cases) {
    writeRaw(dir_ / c.name, c.bytes);
    // A fresh string for each case, so a message left by the previous one cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(readWav(dir_ / c.name, error).has_value()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  EXPECT_FALSE(readWav(dir_ / "absent.wav", error).has_value());
}

// A rebuild leaves a sound that did not change alone, so nothing downstream redoes work.
TEST_F(WavFileTest, RewritesOnlyWhatChanged) {
  const auto file = dir_ / "b.wav";
  std::string error;
  ASSERT_TRUE(writeIfChanged(file, wavBytes({1, 2, 3}), error));
  // Set back a whole day so that a rewrite shows even where file times are coarse.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, old);
  ASSERT_TRUE(writeIfChanged(file, wavBytes({1, 2, 3}), error));
  EXPECT_EQ(fs::last_write_time(file), old);
  // The length is the same as before, so only the comparison of contents can notice the change.
  ASSERT_TRUE(writeIfChanged(file, wavBytes({1, 2, 4}), error));
  EXPECT_NE(fs::last_write_time(file), old);
  EXPECT_EQ(readWav(file, error)->samples, (std::vector<std::int16_t>{1, 2, 4}));
  // The rename must have used up the partial file.
  EXPECT_FALSE(fs::exists(dir_ / "b.wav.part"));
}

}  // namespace
}  // namespace brunt::soundgen
