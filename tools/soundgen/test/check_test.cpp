// The read-back check catches what makes a sound unfit: silence, a wrong format, a
// click at the loop seam, a fade at its end, a loop too short, a manifest that lies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "catalogue.hpp"
#include "check.hpp"
#include "generate.hpp"
#include "ogg_file.hpp"
#include "wav_file.hpp"

namespace fs = std::filesystem;

namespace brunt::soundgen {
namespace {

// A 21 s loop of sines with whole cycles in it (so it is seamless), with a touch of noise,
// levelled as the generator levels its music.
Buffer seamlessLoop() {
  // That makes 463050 samples. Below, t goes from 0 to 1 over the whole loop, so 2100 and 5250 are
  // cycles per loop, or 100 Hz and 250 Hz. Both must stay whole numbers for the ends to meet.
  const std::size_t n = 21 * kRate;
  Buffer b(n);
  // The fixed seed gives the same noise on every run.
  Prng rng(5);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    b[i] = static_cast<float>(0.3 * std::sin(kTwoPi * 2100.0 * t) + 0.2 * std::sin(kTwoPi * 5250.0 * t) + 0.01 * rng.bipolar());
  }
  levelMusic(b);
  return b;
}

// A short beep levelled as the generator levels its effects.
Buffer beep(std::size_t n) {
  Buffer b(n);
  // Here the frequency is in real hertz and the beep may stop in mid-cycle, so it is used only
  // under sound/, not as a loop.
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<float>(0.5 * std::sin(kTwoPi * 660.0 * static_cast<double>(i) / kRate));
  levelEffect(b);
  return b;
}

class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brunt_soundgen_check_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  double put(const std::string& file, const Buffer& b) {
    std::string error;
    // By its name: the game's Ogg Vorbis, or a WAV as an override may be.
    const auto bytes = file.ends_with(".ogg") ? oggVorbisBytes(b, 1) : wavBytes(toPcm16(b));
    EXPECT_TRUE(writeIfChanged(dir_ / file, bytes, error)) << error;
    return static_cast<double>(b.size()) / kRate;
  }
  std::vector<std::string> problems(const std::string& file, const Buffer& b) {
    const double seconds = put(file, b);
    return checkFile(dir_, file, seconds).problems;
  }
  static bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems) {
      if (p.find(text) != std::string::npos) return true;
    }
    return false;
  }
  fs::path dir_;
};

TEST_F(CheckTest, ASeamlessLoopPasses) { EXPECT_TRUE(problems("music/good.wav", seamlessLoop()).empty()); }

TEST_F(CheckTest, ClickAtTheSeamFails) {
  // The cycles are 220.5 and 88.2 samples long, so losing 37 samples leaves neither whole. Before
  // levelling, the last sample is then about -0.35, next to a start near 0.
  Buffer b = seamlessLoop();
  // Cut the loop off in the middle of a cycle, as a tail chopped at the end would be.
  b.resize(b.size() - 37);
  EXPECT_TRUE(mentions(problems("music/cut.wav", b), "clicks at the loop seam"));
}

TEST_F(CheckTest, FadeAtAnEndFails) {
  Buffer b = seamlessLoop();
  // The ramp falls from 1 to 1/22050 over the last second. The length stays at 21 s, so the loop
  // does not become too short as well.
  for (std::size_t i = b.size() - kRate; i < b.size(); ++i) {
    b[i] = static_cast<float>(b[i] * static_cast<double>(b.size() - i) / kRate);
  }
  EXPECT_TRUE(mentions(problems("music/fade.wav", b), "fades at an end"));
}

TEST_F(CheckTest, ShortLoopFails) {
  Buffer b = seamlessLoop();
  // Ten seconds hold exactly 1000 and 2500 cycles, so the shortened loop still joins up and its
  // length is what sets it apart.
  b.resize(10 * kRate);
  EXPECT_TRUE(mentions(problems("music/short.wav", b), "loops after only"));
  // An effect may be short.
  EXPECT_TRUE(problems("sound/short.wav", beep(2000)).empty());
}

TEST_F(CheckTest, SilenceFails) {
  EXPECT_TRUE(mentions(problems("sound/quiet.wav", Buffer(4000, 0.0f)), "is silent"));
  // 0.003 becomes 98 in 16-bit steps, so silence has to mean very quiet, not just all zeros.
  EXPECT_TRUE(mentions(problems("sound/whisper.wav", Buffer(4000, 0.003f)), "is silent"));
}

TEST_F(CheckTest, EachFileMeetsTheLoudnessOfItsKind) {
  EXPECT_TRUE(problems("music/level.wav", seamlessLoop()).empty());
  EXPECT_TRUE(problems("sound/level.wav", beep(9000)).empty());
  // Encoded as the game's files are, the loop stays seamless and both keep their level.
  for (const char* file : {"music/level.ogg", "sound/level.ogg"}) {
    const auto found = problems(file, std::string(file).starts_with("music") ? seamlessLoop() : beep(9000));
    EXPECT_TRUE(found.empty()) << file << ": " << (found.empty() ? "" : found.front());
  }
  struct Case {
    const char* file;
    Buffer sound;
    double gainDb;
    const char* fault;
  };
  const Case cases[] = {
      {"music/loud.wav", seamlessLoop(), 3, "is louder than its target"},
      {"music/soft.wav", seamlessLoop(), -4, "is quieter than its target"},
      {"sound/loud.wav", beep(9000), 12, "peaks at"},
      {"sound/louder.wav", beep(9000), 3, "is louder than its target"},
      {"sound/soft.wav", beep(9000), -3, "is quieter than its target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Buffer b = c.sound;
    scale(b, std::pow(10.0, c.gainDb / 20.0));
    EXPECT_TRUE(mentions(problems(c.file, b), c.fault));
  }
  // a full-scale wave is clipping, however short the burst
  Buffer hard = beep(9000);
  for (std::size_t i = 100; i < 104; ++i) hard[i] = 1.0f;
  EXPECT_TRUE(mentions(problems("sound/hard.wav", hard), "clips on 4 samples"));
}

TEST_F(CheckTest, ManifestLengthMustMatch) {
  const Buffer loop = seamlessLoop();
  // 5000 samples last about 0.227 s, so the half second added below is far more than rounding
  // could explain.
  const double seconds = put("sound/a.wav", Buffer(loop.begin(), loop.begin() + 5000));
  EXPECT_TRUE(mentions(checkFile(dir_, "sound/a.wav", seconds + 0.5).problems, "the manifest says"));
  EXPECT_TRUE(mentions(checkFile(dir_, "sound/none.wav", 1.0).problems, "does not read as WAV"));
}

TEST_F(CheckTest, WrongFormatFails) {
  // The header is altered by hand because wavBytes writes only mono at 22050 Hz. Its 8000 data
  // bytes read as 2000 stereo frames, which last 0.0454 s at 44100 Hz; that is the length passed
  // below, so the length agrees and the format is what is wrong.
  auto bytes = wavBytes(std::vector<std::int16_t>(4000, 3000));
  bytes[22] = 2;     // stereo
  bytes[24] = 0x44;  // 44100 Hz
  bytes[25] = 0xAC;
  fs::create_directories(dir_ / "sound");
  std::ofstream(dir_ / "sound/wide.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(mentions(checkFile(dir_, "sound/wide.wav", 0.0454).problems, "22050 Hz mono 16-bit expected"));
}

TEST_F(CheckTest, FolderNeedsEveryFileInItsManifest) {
  std::ostringstream out;
  EXPECT_EQ(checkFolder(dir_, out), 1);
  EXPECT_NE(out.str().find("no manifest"), std::string::npos);

  const double seconds = put("sound/click.ogg", beep(2000));
  fs::create_directories(dir_ / "manifest");
  std::ofstream(dir_ / kManifest) << "sound/click.ogg " << seconds << "\nsound/click.ogg " << seconds << "\nnonsense\n";
  std::ostringstream again;
  EXPECT_EQ(checkFolder(dir_, again), 1);
  const std::string text = again.str();
  EXPECT_NE(text.find("ok   sound/click.ogg"), std::string::npos);
  EXPECT_NE(text.find("sound/click.ogg is listed twice"), std::string::npos);
  EXPECT_NE(text.find("does not read as `path seconds`"), std::string::npos);
  EXPECT_NE(text.find("music/menu.ogg is missing from the manifest"), std::string::npos);
}

}  // namespace
}  // namespace brunt::soundgen
