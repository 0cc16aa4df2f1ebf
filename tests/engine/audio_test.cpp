// Sound: the music channel's state machine, the per-frame effect record, volume,
// missing files and the .mp3 substitution, on the null device; and the SDL_mixer
// device on SDL's dummy driver keeping the same record.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace fs = std::filesystem;
using namespace brunt::engine;

namespace {

// A short, real 16-bit mono WAV, so SDL_mixer can open it too.
void writeWav(const fs::path& file, double seconds = 0.25, double hz = 440.0) {
  // An ofstream does not create folders. Without this the open would fail quietly and the tests
  // would see an absent file.
  fs::create_directories(file.parent_path());
  const int rate = 22050;
  // The count is truncated to whole samples: 0.25 s at 22050 Hz is 5512.5, so 5512 samples or
  // 11024 data bytes.
  const auto count = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // WAV numbers are little-endian. Writing them byte by byte keeps the file the same whatever the
  // byte order of the host.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte chunk header: 4 bytes for "WAVE", 24 for the format
  // chunk and 8 for the data header make 36, plus two bytes per sample.
  u32(36 + count * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second: one channel of two bytes per sample. This must agree with the block size and
  // bit depth written next.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(count * 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const double s = 0.5 * std::sin(2.0 * 3.14159265358979 * hz * i / rate);
    // Half amplitude keeps the peak near 16383, well inside 16 bits. The value goes through
    // int16_t first, so negative samples keep their two's complement bits when written unsigned.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
  }
}

// The file exists, so a look-up finds it; only reading its content can fail. That makes it a
// different case from a missing file.
void writeGarbage(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "this is not a sound file at all";
}

// A fresh asset root per test, and the warnings logged while it runs.
class AudioTest : public ::testing::Test {
 protected:
  // Gives the test an empty builtin root and routes log messages of level Warn and above into
  // warnings_. The sink gets the vector through its user pointer, so the vector must outlive the
  // sink's registration.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      // Names of parameterised tests contain slashes, which would turn the folder name into nested
      // folders.
      if (c == '/') c = '_';
    }
    // The process id keeps test programs running at the same time apart, and the test name
    // separates the tests within one process.
    root_ = fs::temp_directory_path() / ("brunt_audio_" + std::to_string(::getpid()) + "_" + name);
    // Clears what an earlier run with the same process id may have left behind, such as one that
    // died before TearDown.
    fs::remove_all(root_);
    fs::create_directories(root_ / "builtin");
    log::setSink(
        [](LogLevel level, std::string_view message, void* user) {
          if (level >= LogLevel::Warn) static_cast<std::vector<std::string>*>(user)->emplace_back(message);
        },
        &warnings_);
  }
  void TearDown() override {
    // The sink goes first. It holds a pointer to warnings_, which is destroyed with the fixture,
    // so a later message would otherwise write into a dead vector.
    log::setSink(nullptr, nullptr);
    fs::remove_all(root_);
  }

  fs::path builtin() const { return root_ / "builtin"; }
  // SetUp does not create this folder; it appears when a test writes a file into it.
  fs::path overrides() const { return root_ / "override"; }

  // Counts messages that contain the text, not occurrences within a message. Most callers pass a
  // game path and expect exactly one warning for it.
  int warningsAbout(std::string_view text) const {
    int n = 0;
    for (const auto& w : warnings_) n += w.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  fs::path root_;
  std::vector<std::string> warnings_;
};

// ---- The music channel ---------------------------------------------------------

enum class Op { PlayMenu, PlayRoad, PlayEffectAsMusic, PlayBadHandle, Pause, Resume, Stop, RewindMenu };
struct Step {
  Op op;
  // Read by Pause, Resume and Stop only. The default 1 is the music channel, and 0 addresses all
  // channels.
  int channel = 1;
};
struct MusicCase {
  const char* name;
  std::vector<Step> steps;
  MusicState state;
  // The path as the game asked for it, with .mp3, although the file on disk is a .wav.
  const char* file;
};

// GoogleTest finds this by argument-dependent look-up and prints the case's name on failure
// instead of the bytes of the struct.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

// AudioTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MusicStateTest : public AudioTest, public ::testing::WithParamInterface<MusicCase> {};

// Runs the steps of one case on the null device and looks only at the final state and file. The
// streams are asked for as .mp3 while .wav files are written, so loading goes through the
// substitution as well.
TEST_P(MusicStateTest, EndsInTheExpectedState) {
  writeWav(builtin() / "music/menu.wav");
  writeWav(builtin() / "music/country.wav");
  writeWav(builtin() / "sound/jump1.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle menu = audio->loadStream("music/menu.mp3");
  const SoundHandle road = audio->loadStream("music/country.mp3");
  // Loaded as an effect on purpose: PlayEffectAsMusic hands this handle to playMusic, which must
  // refuse it.
  const SoundHandle jump = audio->loadSound("sound/jump1.mp3");
  for (const Step& s : GetParam().steps) {
    switch (s.op) {
      case Op::PlayMenu: audio->playMusic(menu); break;
      // The fade here and the one on resume show that the recorded state changes at once and does
      // not wait for a fade to finish.
      case Op::PlayRoad: audio->playMusic(road, 500); break;
      case Op::PlayEffectAsMusic: audio->playMusic(jump); break;
      // Three things were loaded, so 99 stands for a handle that was not given out.
      case Op::PlayBadHandle: audio->playMusic(99); break;
      case Op::Pause: audio->pause(s.channel); break;
      case Op::Resume: audio->resume(s.channel, 2000); break;
      case Op::Stop: audio->stop(s.channel); break;
      case Op::RewindMenu: audio->rewind(menu); break;
    }
  }
  EXPECT_EQ(audio->musicState(), GetParam().state);
  EXPECT_EQ(audio->musicFile(), GetParam().file);
}

// Channel 1 is the music, 0 is everything, 2 and 3 are effect channels, and 42 and -1 are no
// channels at all. Stop forgets the stream while Pause keeps it: after PlayMenu, Stop, Resume
// there is nothing to resume and the state stays Stopped, but after PlayMenu, Pause, Resume the
// menu music plays again.
const MusicCase kMusicCases[] = {
    {"PlayStarts", {{Op::PlayMenu}}, MusicState::Playing, "music/menu.mp3"},
    {"PauseMusic", {{Op::PlayMenu}, {Op::Pause, 1}}, MusicState::Paused, "music/menu.mp3"},
    {"PauseAllPausesMusic", {{Op::PlayMenu}, {Op::Pause, 0}}, MusicState::Paused, "music/menu.mp3"},
    {"PauseEffectChannelLeavesMusic", {{Op::PlayMenu}, {Op::Pause, 3}}, MusicState::Playing, "music/menu.mp3"},
    {"ResumeAfterPause", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::Resume, 1}}, MusicState::Playing, "music/menu.mp3"},
    {"ResumeAll", {{Op::PlayMenu}, {Op::Pause, 0}, {Op::Resume, 0}}, MusicState::Playing, "music/menu.mp3"},
    {"ResumeEffectChannelLeavesMusicPaused", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::Resume, 2}},
     MusicState::Paused, "music/menu.mp3"},
    {"ResumeStartsNothing", {{Op::Resume, 1}}, MusicState::Stopped, ""},
    {"ResumeAfterStopStartsNothing", {{Op::PlayMenu}, {Op::Stop, 1}, {Op::Resume, 1}}, MusicState::Stopped, ""},
    {"StopMusic", {{Op::PlayMenu}, {Op::Stop, 1}}, MusicState::Stopped, ""},
    {"StopAll", {{Op::PlayMenu}, {Op::Stop, 0}}, MusicState::Stopped, ""},
    {"StopWhilePaused", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::Stop, 1}}, MusicState::Stopped, ""},
    {"StopEffectChannelLeavesMusic", {{Op::PlayMenu}, {Op::Stop, 2}}, MusicState::Playing, "music/menu.mp3"},
    {"AnotherStreamReplaces", {{Op::PlayMenu}, {Op::PlayRoad}}, MusicState::Playing, "music/country.mp3"},
    {"AnotherStreamReplacesPaused", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::PlayRoad}}, MusicState::Playing,
     "music/country.mp3"},
    {"PlayingThePausedStreamResumes", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::PlayMenu}}, MusicState::Playing,
     "music/menu.mp3"},
    {"PlayAfterStopAllPlaysAgain", {{Op::PlayMenu}, {Op::Stop, 0}, {Op::PlayMenu}}, MusicState::Playing,
     "music/menu.mp3"},
    {"EffectIsNoMusic", {{Op::PlayEffectAsMusic}}, MusicState::Stopped, ""},
    {"EffectIsNoMusicLeavesCurrent", {{Op::PlayMenu}, {Op::PlayEffectAsMusic}}, MusicState::Playing,
     "music/menu.mp3"},
    {"BadHandleIsIgnored", {{Op::PlayMenu}, {Op::PlayBadHandle}}, MusicState::Playing, "music/menu.mp3"},
    {"BadChannelPauseChangesNothing", {{Op::PlayMenu}, {Op::Pause, 42}}, MusicState::Playing, "music/menu.mp3"},
    {"BadChannelStopChangesNothing", {{Op::PlayMenu}, {Op::Stop, -1}}, MusicState::Playing, "music/menu.mp3"},
    {"RewindKeepsState", {{Op::PlayMenu}, {Op::Pause, 1}, {Op::RewindMenu}}, MusicState::Paused, "music/menu.mp3"},
};
// GoogleTest uses these names as part of the test name, so each must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Audio, MusicStateTest, ::testing::ValuesIn(kMusicCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Where the next play of the menu music starts: a stopped stream goes on from where it
// was; only a rewind brings it back to the beginning.
struct RewindCase {
  const char* name;
  std::vector<Op> before;  // then the menu music is played once more
  // Checked twice: against streamAtStart before the last play, and against the from= word that
  // play writes to the log.
  bool fromStart;
};

void PrintTo(const RewindCase& c, std::ostream* os) { *os << c.name; }

class RewindTest : public AudioTest, public ::testing::WithParamInterface<RewindCase> {};

TEST_P(RewindTest, NextPlayStartsWhereExpected) {
  writeWav(builtin() / "music/menu.wav");
  writeWav(builtin() / "music/country.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle menu = audio->loadStream("music/menu.mp3");
  const SoundHandle road = audio->loadStream("music/country.mp3");
  EXPECT_TRUE(audio->streamAtStart(menu));
  // Only these four operations are handled. Another Op in a case would be skipped silently, so a
  // new kind of step needs its own branch here.
  for (Op op : GetParam().before) {
    if (op == Op::PlayMenu) audio->playMusic(menu);
    if (op == Op::PlayRoad) audio->playMusic(road);
    if (op == Op::Stop) audio->stop(1);
    if (op == Op::RewindMenu) audio->rewind(menu);
  }
  // This must be asked before the next play, because playing takes the stream off its beginning.
  EXPECT_EQ(audio->streamAtStart(menu), GetParam().fromStart);
  audio->playMusic(menu);
  const std::string expected =
      std::string("playMusic music/menu.mp3 fade=0 ") + (GetParam().fromStart ? "from=start" : "from=last");
  EXPECT_EQ(audio->log().back(), expected);
  // The null device produces no sound, so the position is bookkeeping: a stream counts as moved on
  // as soon as it is played.
  EXPECT_FALSE(audio->streamAtStart(menu));
}

// The order of rewind and stop decides. Play, Stop, Rewind leaves the stream at its beginning, but
// with Play, Rewind, Stop it plays on after the rewind, so the stop finds it under way and the
// next play goes on from there.
const RewindCase kRewindCases[] = {
    {"FirstPlayFromStart", {}, true},
    {"StopKeepsThePlace", {Op::PlayMenu, Op::Stop}, false},
    {"RewindAfterStop", {Op::PlayMenu, Op::Stop, Op::RewindMenu}, true},
    {"RewindWhilePlayingThenStop", {Op::PlayMenu, Op::RewindMenu, Op::Stop}, false},
    {"ReplacedStreamKeepsItsPlace", {Op::PlayMenu, Op::PlayRoad}, false},
    {"ReplacedStreamRewound", {Op::PlayMenu, Op::PlayRoad, Op::RewindMenu}, true},
};
INSTANTIATE_TEST_SUITE_P(Audio, RewindTest, ::testing::ValuesIn(kRewindCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AudioTest, AskingForThePlayingStreamDoesNotRestartIt) {
  writeWav(builtin() / "music/menu.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle menu = audio->loadStream("music/menu.mp3");
  audio->playMusic(menu);
  audio->playMusic(menu, 300);
  // The second request is still logged, with its own fade, but ends in "keep" rather than a from=
  // word because no new play began.
  EXPECT_EQ(audio->log().back(), "playMusic music/menu.mp3 fade=300 keep");
  EXPECT_EQ(audio->musicState(), MusicState::Playing);
}

// ---- Effects -------------------------------------------------------------------

TEST_F(AudioTest, EffectsAreRecordedPerFrame) {
  writeWav(builtin() / "sound/jump1.wav");
  writeWav(builtin() / "sound/kekling.wav");
  writeWav(builtin() / "music/menu.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle jump = audio->loadSound("sound/jump1.mp3");
  const SoundHandle coin = audio->loadSound("sound/kekling.mp3");
  // No file is written for this one. It still gets a handle, which is what lets the request be
  // recorded below.
  const SoundHandle missing = audio->loadSound("sound/hit_01.mp3");
  const SoundHandle menu = audio->loadStream("music/menu.mp3");

  // Opens a new frame and empties the list of effects, so the lists compared below belong to one
  // frame each.
  audio->beginFrame();
  const int channel = audio->play(jump);
  EXPECT_GE(channel, Audio::kFirstEffectChannel);
  EXPECT_LT(channel, Audio::kChannelCount);
  audio->play(coin);
  audio->play(jump);
  // The record keeps the order of the calls and does not merge repeats: the second jump is listed
  // again.
  EXPECT_EQ(audio->soundsThisFrame(), (std::vector<std::string>{"sound/jump1.mp3", "sound/kekling.mp3", "sound/jump1.mp3"}));

  audio->beginFrame();
  EXPECT_TRUE(audio->soundsThisFrame().empty());
  // Asked for is recorded even when the file is missing; a stream or no handle is not an effect.
  EXPECT_EQ(audio->play(missing), -1);
  // Unlike the missing effect above, these three leave no entry in the frame's record.
  EXPECT_EQ(audio->play(menu), -1);
  EXPECT_EQ(audio->play(kNoSound), -1);
  EXPECT_EQ(audio->play(1234), -1);
  EXPECT_EQ(audio->soundsThisFrame(), (std::vector<std::string>{"sound/hit_01.mp3"}));
  // Handing a stream to play must not start it as music by the back door.
  EXPECT_EQ(audio->musicState(), MusicState::Stopped);
}

TEST_F(AudioTest, LoopCountsAreRecorded) {
  writeWav(builtin() / "sound/swoosh.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle swoosh = audio->loadSound("sound/swoosh.mp3");
  // The count is of repeats after the first play, so 0 means once. -1 is the one negative value
  // with a meaning, looping forever.
  audio->play(swoosh, 2);
  EXPECT_EQ(audio->log().back(), "play sound/swoosh.mp3 loops=2");
  audio->play(swoosh, -7);  // nonsense: played once, with a warning
  EXPECT_EQ(audio->log().back(), "play sound/swoosh.mp3 loops=0");
  // The warning quotes the refused number, while the log above shows the 0 that replaced it.
  EXPECT_EQ(warningsAbout("loop count -7"), 1);
}

// An effect looping forever holds its channel until stopped; one-shots do not.
TEST_F(AudioTest, ForeverLoopsUseUpChannelsUntilStopped) {
  writeWav(builtin() / "sound/swoosh.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle swoosh = audio->loadSound("sound/swoosh.mp3");
  std::vector<int> channels;
  // Fills each effect channel with an endless loop, keeping the channel numbers returned.
  for (int i = Audio::kFirstEffectChannel; i < Audio::kChannelCount; ++i) channels.push_back(audio->play(swoosh, -1));
  // Channels are handed out from the lowest free one upwards, which the two plays after the stops
  // rely on too.
  for (std::size_t i = 0; i < channels.size(); ++i) EXPECT_EQ(channels[i], Audio::kFirstEffectChannel + static_cast<int>(i));
  // With no channel free, the new effect is dropped; it does not push out one that is looping.
  EXPECT_EQ(audio->play(swoosh), -1);
  audio->stop(5);
  // Channel 5 is the single free one, so the effect has to land there. It is a one-shot and does
  // not hold the channel afterwards.
  EXPECT_EQ(audio->play(swoosh), 5);
  audio->stop(Audio::kAllChannels);
  // Stopping everything frees the loops too, so the search begins at the first effect channel
  // again.
  EXPECT_EQ(audio->play(swoosh), Audio::kFirstEffectChannel);
}

// ---- Volume --------------------------------------------------------------------

struct VolumeCase {
  double asked;
  double kept;
};

// These cases have no name, so a failure is shown as for example "7 -> 1".
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.asked << " -> " << c.kept; }

class VolumeTest : public AudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, IsClampedToZeroOne) {
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  // Starts from a value that is neither the default 1.0 nor a bound. A refused request then shows
  // as 0.4 and cannot be mistaken for a clamped one.
  audio->setVolume(0.4);
  audio->setVolume(GetParam().asked);
  EXPECT_DOUBLE_EQ(audio->volume(), GetParam().kept);
}

// Infinities clamp like other numbers out of range. NaN compares false with both bounds, so plain
// comparisons would not catch it and it needs a rule of its own.
const VolumeCase kVolumeCases[] = {
    {0.0, 0.0},
    {0.3, 0.3},
    {1.0, 1.0},
    {-0.5, 0.0},
    {7.0, 1.0},
    {std::numeric_limits<double>::infinity(), 1.0},
    {-std::numeric_limits<double>::infinity(), 0.0},
    {std::numeric_limits<double>::quiet_NaN(), 0.4},  // refused: the volume stays
};
INSTANTIATE_TEST_SUITE_P(Audio, VolumeTest, ::testing::ValuesIn(kVolumeCases));

TEST_F(AudioTest, VolumeStartsFull) {
  AssetLocator assets(builtin(), std::nullopt);
  EXPECT_DOUBLE_EQ(makeNullAudio(assets)->volume(), 1.0);
}

// ---- Files ---------------------------------------------------------------------

TEST_F(AudioTest, MissingSoundIsSilentAndWarnedOnce) {
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle first = audio->loadSound("sound/hit_02.mp3");
  // The second load finds the entry made by the first. Remembering the failure under its handle is
  // what keeps the warning from being repeated.
  const SoundHandle again = audio->loadSound("sound/hit_02.mp3");
  ASSERT_NE(first, kNoSound);
  EXPECT_EQ(first, again);
  // A handle says the path is known, not that there is a file behind it; soundFile tells the two
  // apart.
  EXPECT_FALSE(audio->soundFile(first).has_value());
  EXPECT_EQ(audio->play(first), -1);
  EXPECT_EQ(audio->play(first), -1);
  // Two loads and two plays have happened by now, and they add up to one warning.
  EXPECT_EQ(warningsAbout("sound/hit_02.mp3"), 1);

  // A missing stream still "plays": the record follows what the game asked for.
  const SoundHandle music = audio->loadStream("music/retro.mp3");
  // In contrast to play, which returns -1 for a missing file, playMusic changes the state as if
  // the stream were there. Game logic that reads the music state therefore does not depend on
  // which files are installed.
  audio->playMusic(music);
  EXPECT_EQ(audio->musicState(), MusicState::Playing);
  EXPECT_EQ(audio->musicFile(), "music/retro.mp3");
  EXPECT_EQ(warningsAbout("music/retro.mp3"), 1);
  EXPECT_TRUE(assets.missing().count("sound/hit_02.mp3") == 1);
}

TEST_F(AudioTest, EmptyPathIsNoSound) {
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  // An empty path is no request at all and gets no handle, while a path whose file is missing does
  // get one.
  EXPECT_EQ(audio->loadSound(""), kNoSound);
  EXPECT_EQ(audio->loadStream(""), kNoSound);
  EXPECT_EQ(audio->play(kNoSound), -1);
  audio->playMusic(kNoSound);
  EXPECT_EQ(audio->musicState(), MusicState::Stopped);
}

TEST_F(AudioTest, SameFileLoadedTwiceSharesItsHandle) {
  writeWav(builtin() / "sound/click.wav");
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  const SoundHandle click = audio->loadSound("sound/click.mp3");
  // This file is not written. Even so its handle must differ from the other one, since handles
  // follow the path asked for.
  const SoundHandle other = audio->loadSound("sound/plus.wav");
  EXPECT_EQ(audio->loadSound("sound/click.mp3"), click);
  EXPECT_NE(other, click);
  // The same file as a stream is another thing to play, with its own handle.
  const SoundHandle asStream = audio->loadStream("sound/click.mp3");
  // Handles are kept per path and kind, so a stream and an effect of one path do not collide,
  // though both report the same game path.
  EXPECT_NE(asStream, click);
  EXPECT_EQ(audio->gamePath(click), "sound/click.mp3");
  EXPECT_EQ(audio->gamePath(asStream), "sound/click.mp3");
  // An unknown handle gives an empty path rather than an error.
  EXPECT_EQ(audio->gamePath(99), "");
}

// The file lists are relative to their own root, while found starts with builtin/ or override/ so
// that it also says which root won.
struct LookupCase {
  const char* name;
  std::vector<const char*> builtinFiles;
  std::vector<const char*> overrideFiles;
  const char* asked;
  const char* found;  // relative to the test root; "" for none
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class SoundLookupTest : public AudioTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SoundLookupTest, ResolvesTheFile) {
  // The content is WAV data whatever the extension, even for .ogg and .mp3. The test is about
  // which name is chosen, and such a file must still load without a warning.
  for (const char* f : GetParam().builtinFiles) writeWav(builtin() / f);
  for (const char* f : GetParam().overrideFiles) writeWav(overrides() / f);
  AssetLocator assets(builtin(), overrides());
  auto audio = makeNullAudio(assets);
  const SoundHandle handle = audio->loadSound(GetParam().asked);
  const auto file = audio->soundFile(handle);
  if (std::string(GetParam().found).empty()) {
    EXPECT_FALSE(file.has_value());
    // The warning names the path the game asked for, not one of the substitutes that were tried.
    EXPECT_EQ(warningsAbout(GetParam().asked), 1);
  } else {
    ASSERT_TRUE(file.has_value());
    // Taken relative to the test root, the path keeps its first folder, which tells an override
    // from a builtin file of the same name.
    EXPECT_EQ(fs::relative(*file, root_), fs::path(GetParam().found));
    EXPECT_TRUE(warnings_.empty());
  }
}

const LookupCase kLookupCases[] = {
    {"Mp3AsWav", {"sound/jump1.wav"}, {}, "sound/jump1.mp3", "builtin/sound/jump1.wav"},
    {"Mp3AsOgg", {"sound/jump1.ogg"}, {}, "sound/jump1.mp3", "builtin/sound/jump1.ogg"},
    {"OggBeforeWav", {"sound/jump1.wav", "sound/jump1.ogg"}, {}, "sound/jump1.mp3", "builtin/sound/jump1.ogg"},
    {"ExactNameFirst", {"sound/jump1.wav", "sound/jump1.mp3"}, {}, "sound/jump1.mp3", "builtin/sound/jump1.mp3"},
    {"WavAsItIs", {"sound/plus.wav"}, {}, "sound/plus.wav", "builtin/sound/plus.wav"},
    {"OverrideFirst", {"sound/jump1.wav"}, {"sound/jump1.wav"}, "sound/jump1.mp3", "override/sound/jump1.wav"},
    {"WavNameTakesTheOgg", {"sound/moin.mp3.wav", "sound/moin.ogg"}, {}, "sound/moin.wav", "builtin/sound/moin.ogg"},
    {"NoMp3ForAWavName", {"sound/moin.mp3.wav", "sound/moin.mp3"}, {}, "sound/moin.wav", ""},
    {"OtherStemIsMissing", {"sound/jump2.wav"}, {}, "sound/jump1.mp3", ""},
};
INSTANTIATE_TEST_SUITE_P(Audio, SoundLookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---- The SDL_mixer device ------------------------------------------------------

// The same session on both devices, so their records can be compared.
struct SessionRecord {
  std::vector<std::string> log;
  // Holds the effects since the last beginFrame of the session, not all that were played.
  std::vector<std::string> lastFrame;
  MusicState state;
  std::string file;
  // One entry per play call, in order, with -1 for an effect that did not sound.
  std::vector<int> channels;
};

// Drives a device through a fixed list of calls and copies what it recorded. Both devices must get
// exactly the same calls, so a step added here is compared for both without further work.
SessionRecord runSession(Audio& audio) {
  SessionRecord r;
  audio.setVolume(0.7);
  const SoundHandle menu = audio.loadStream("music/menu.mp3");
  const SoundHandle road = audio.loadStream("music/country.mp3");
  const SoundHandle jump = audio.loadSound("sound/jump1.mp3");
  // One effect has an unreadable file and the next has none. Both must leave the same log on
  // either device, though they fail at different points.
  const SoundHandle bad = audio.loadSound("sound/bad.wav");
  const SoundHandle none = audio.loadSound("sound/none.wav");
  audio.beginFrame();
  audio.playMusic(menu, 100);
  r.channels.push_back(audio.play(jump));
  r.channels.push_back(audio.play(jump, 2));
  r.channels.push_back(audio.play(bad));
  r.channels.push_back(audio.play(none));
  audio.pause(Audio::kAllChannels);
  audio.resume(Audio::kAllChannels, 200);
  // The second pair addresses the music alone and resumes without a fade, so both forms of each
  // call end up in the log.
  audio.pause(Audio::kMusicChannel);
  audio.resume(Audio::kMusicChannel);
  audio.stop(Audio::kMusicChannel);
  // This rewind acts on a stopped stream, the one after the next play on a stream that is playing.
  audio.rewind(menu);
  audio.playMusic(road);
  audio.rewind(road);
  audio.stop(Audio::kAllChannels);
  audio.playMusic(menu);
  // Starts a second frame, so lastFrame holds just the looping jump that follows and none of the
  // four effects asked for before.
  audio.beginFrame();
  r.channels.push_back(audio.play(jump, -1));
  // Out of range on purpose; the caller expects the volume to read 1.0 afterwards.
  audio.setVolume(2.0);
  // The results are read after the last call, so the comparison covers the whole session.
  r.log = audio.log();
  r.lastFrame = audio.soundsThisFrame();
  r.state = audio.musicState();
  r.file = audio.musicFile();
  return r;
}

TEST_F(AudioTest, MixerOnTheDummyDriverKeepsTheSameRecord) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  writeWav(builtin() / "music/menu.wav", 1.0, 220.0);
  writeWav(builtin() / "music/country.wav", 1.0, 330.0);
  writeWav(builtin() / "sound/jump1.wav");
  writeGarbage(builtin() / "sound/bad.wav");
  AssetLocator assets(builtin(), std::nullopt);

  SessionRecord silent;
  {
    // The null device lives in its own scope and is gone before the mixer is opened.
    auto null = makeNullAudio(assets);
    silent = runSession(*null);
  }
  auto mixer = makeMixerAudio(assets);
  // Without a mixer the factory can hand back the null device, as the end of this test shows.
  // Comparing that with itself would prove nothing, hence an assertion that ends the test.
  ASSERT_EQ(mixer->backendName(), "mixer") << "SDL's dummy audio driver did not open";
  const SessionRecord real = runSession(*mixer);

  // Only the records are compared. The channel numbers are checked on their own below, as a device
  // that really plays may keep channels busy for longer.
  EXPECT_EQ(real.log, silent.log);
  EXPECT_EQ(real.lastFrame, (std::vector<std::string>{"sound/jump1.mp3"}));
  EXPECT_EQ(real.lastFrame, silent.lastFrame);
  EXPECT_EQ(real.state, MusicState::Playing);
  EXPECT_EQ(real.file, "music/menu.mp3");
  EXPECT_DOUBLE_EQ(mixer->volume(), 1.0);

  // A real file plays on an effect channel; the unreadable and the missing one do not.
  ASSERT_EQ(real.channels.size(), 5u);
  // The indexes follow the plays in runSession: 0 and 1 are jumps, 2 the unreadable file, 3 the
  // missing one and 4 the looping jump.
  EXPECT_GE(real.channels[0], Audio::kFirstEffectChannel);
  EXPECT_GE(real.channels[1], Audio::kFirstEffectChannel);
  EXPECT_EQ(real.channels[2], -1);
  EXPECT_EQ(real.channels[3], -1);
  EXPECT_GE(real.channels[4], Audio::kFirstEffectChannel);
  // The null session loaded this file too, so the count spans both devices.
  EXPECT_EQ(warningsAbout("sound/bad.wav"), 1);  // the mixer could not read it, and said so once
  // Loading it again returns the known handle, which has lost its file since the mixer failed to
  // read it.
  EXPECT_FALSE(mixer->soundFile(mixer->loadSound("sound/bad.wav")).has_value());

  // There is one device: a second mixer while this one lives is the silent one.
  auto second = makeMixerAudio(assets);
  // The first mixer is still in scope here, which is what makes the second request fall back.
  EXPECT_EQ(second->backendName(), "null");
}

// What the mixer device itself does, read back from SDL_mixer.
TEST_F(AudioTest, MixerDeviceFollowsTheCalls) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  writeWav(builtin() / "music/menu.wav", 4.0, 220.0);
  writeWav(builtin() / "sound/swoosh.wav", 0.5);
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeMixerAudio(assets);
  ASSERT_EQ(audio->backendName(), "mixer") << "SDL's dummy audio driver did not open";
  const SoundHandle menu = audio->loadStream("music/menu.mp3");
  const SoundHandle swoosh = audio->loadSound("sound/swoosh.mp3");

  audio->playMusic(menu);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // Looped forever, so the channel is still busy at each later check, however slowly the test
  // runs.
  const int channel = audio->play(swoosh, -1);
  ASSERT_GE(channel, Audio::kFirstEffectChannel);
  EXPECT_EQ(Mix_Playing(channel), 1);

  audio->pause(Audio::kMusicChannel);
  // Mix_PlayingMusic also reports 1 for paused music, so the pause has to be read from
  // Mix_PausedMusic.
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Paused(channel), 0);  // pausing the music leaves the effects
  // A fading resume raises the music one tick at a time: 2000 ms is 60 frames.
  audio->resume(Audio::kMusicChannel, 2000);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // An argument of -1 asks for the level without changing it. The fade begins at silence and has
  // not had a tick yet.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  // The fade advances with beginFrame, not with the clock, so the loop needs no waiting. After 30
  // of 60 frames the level is half of MIX_MAX_VOLUME, 64 of 128.
  for (int frame = 0; frame < 30; ++frame) audio->beginFrame();
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  for (int frame = 0; frame < 30; ++frame) audio->beginFrame();
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);  // the effects never faded

  // Pausing in the middle of a fade gives the music its full level back.
  audio->pause(Audio::kMusicChannel);
  audio->resume(Audio::kMusicChannel, 1000);
  // 1000 ms is 30 frames, so ten of them leave the fade about a third of the way up, clearly short
  // of full.
  for (int frame = 0; frame < 10; ++frame) audio->beginFrame();
  EXPECT_LT(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio->pause(Audio::kMusicChannel);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio->resume(Audio::kMusicChannel);
  // A resume without a fade must start at full level. A level left over from the broken-off fade
  // would show here.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  audio->pause(Audio::kAllChannels);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Paused(channel), 1);
  audio->resume(Audio::kAllChannels);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_Paused(channel), 0);

  audio->setVolume(0.5);
  // The one volume applies to both the music and the effect channels: half of 128 is 64 on each.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  audio->stop(Audio::kAllChannels);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  // With -1 SDL_mixer returns the number of channels playing, so 0 means that the endless loop has
  // ended as well.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// A stopped stream goes on from its place; a rewound one from its beginning.
TEST_F(AudioTest, MixerStopKeepsThePlaceAndRewindGoesBack) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Thirty seconds of music outlast the wait of up to ten seconds below, so the position cannot
  // wrap or run out meanwhile.
  writeWav(builtin() / "music/menu.wav", 30.0, 220.0);
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeMixerAudio(assets);
  ASSERT_EQ(audio->backendName(), "mixer") << "SDL's dummy audio driver did not open";
  const SoundHandle menu = audio->loadStream("music/menu.mp3");

  // The dummy driver consumes sound in real time; wait until the stream has moved on.
  // SDL_mixer seeks a WAV stream to whole seconds only, hence more than one second.
  audio->playMusic(menu);
  // Bounds the wait, so a driver that does not consume sound makes the test fail instead of hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Mix_GetMusicPosition(nullptr) < 1.2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Checked separately from the loop, which also ends at the deadline. Without it, a stream that
  // had not moved would look like a fault in stop or play.
  ASSERT_GE(Mix_GetMusicPosition(nullptr), 1.2) << "the music did not advance on the dummy driver";

  audio->stop(Audio::kMusicChannel);
  audio->playMusic(menu);
  // The place was at least 1.2 s and is cut to whole seconds, so playback goes on at 1 s or later;
  // 0.95 leaves a little room for rounding.
  EXPECT_GE(Mix_GetMusicPosition(nullptr), 0.95);

  audio->stop(Audio::kMusicChannel);
  audio->rewind(menu);
  audio->playMusic(menu);
  // Not compared with exactly zero, since the driver may already have consumed some sound after
  // the play.
  EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.1);
}

}  // namespace

// ---- Headers checked before the device sees a file ----------------------------

namespace {

// A PCM WAV of silence as its header describes it (the header may lie about the channels).
void writeWavOf(const fs::path& file, int channels, std::uint32_t rate, double seconds) {
  fs::create_directories(file.parent_path());
  // With 0 channels there would be no data at all. Counting one byte per frame keeps a body in the
  // file, so the header's channel count is what is wrong with it.
  const std::uint32_t frameBytes = channels > 0 ? static_cast<std::uint32_t>(channels) : 1;  // 8-bit
  // One byte per channel and frame: 40 s of mono at 8000 Hz is 320000 bytes, and 0.5 s of stereo
  // at 22050 Hz is 22050.
  const auto bytes = static_cast<std::uint32_t>(seconds * rate) * frameBytes;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&](std::uint32_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>((v >> 8) & 0xFF)); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(rate);
  // The byte rate and the block size below use the claimed count, so with 0 channels both are 0 as
  // well, and a reader that divides by them would fail.
  u32(rate * static_cast<std::uint32_t>(channels));
  u16(static_cast<std::uint32_t>(channels));
  u16(8);
  out.write("data", 4);
  u32(bytes);
  // 8-bit WAV samples are unsigned, so silence is the middle value 0x80 and not 0.
  out << std::string(bytes, '\x80');
}

// An AIFF header of 0 channels at 44.1 kHz, 1000 frames.
void writeSilentAiff(const fs::path& file) {
  fs::create_directories(file.parent_path());
  const unsigned char bytes[] = {'F', 'O', 'R', 'M', 0, 0, 0, 46,   'A', 'I', 'F', 'F', 'C', 'O', 'M', 'M',
                                 0,   0,   0,   18,  0, 0, 0, 0,    3,   232, 0,   16,  0x40, 0x0e, 0xac, 0x44,
                                 0,   0,   0,   0,   0, 0, 'S', 'S', 'N', 'D', 0,   0,   0,   8,    0,    0,
                                 0,   0,   0,   0,   0, 0};
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the test loads it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The generated music (real Ogg Vorbis, about 24 s), once or chained twice (48 s: a chain of
// streams plays one after the other).
void copyMenuMusic(const fs::path& file, int times) {
  fs::create_directories(file.parent_path());
  // The folder comes from a macro set by the build, so the generated music must exist before this
  // test runs.
  std::ifstream in(fs::path(BRUNT_TEST_ASSET_DIR) / "music/menu.ogg", std::ios::binary);
  const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Catches an absent asset, which reads as an empty string. A fatal assertion leaves only this
  // helper, so the calling test carries on without the copy.
  ASSERT_GT(ogg.size(), 1000u);
  std::ofstream out(file, std::ios::binary);
  // Writing the whole file again after itself is a valid Ogg chain, so a length check has to add
  // up all its parts: twice 24 s is 48 s.
  for (int i = 0; i < times; ++i) out << ogg;
}

}  // namespace

// Loads good and bad files on the null device, so each refusal must come from reading the header
// and not from SDL_mixer. A refused file keeps its handle but loses its file, and gives one
// warning with the path and the reason.
TEST_F(AudioTest, SoundsAreCheckedFromTheirHeaderBeforeTheDevice) {
  writeWavOf(builtin() / "music/menu.wav", 0, 22050, 1);  // 0 channels: the mixer would divide by them
  writeSilentAiff(builtin() / "music/country.aiff");
  writeWavOf(builtin() / "sound/long.wav", 1, 8000, 40);  // 40 s: too long for an effect, fine as music
  copyMenuMusic(builtin() / "sound/chained.ogg", 2);
  copyMenuMusic(builtin() / "sound/once.ogg", 1);
  writeWavOf(builtin() / "sound/short.wav", 2, 22050, 0.5);
  // The flag effect chooses between loadSound and loadStream, because the length limit depends on
  // the kind. long.wav appears twice for that reason: refused as an effect for its 40 s, accepted
  // as a stream. once.ogg at about 24 s stays under the 30 s limit.
  const struct Case {
    const char* path;
    bool effect;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"music/menu.wav", false, "claims 0 channels"},
      {"music/country.aiff", false, "claims 0 channels"},
      {"sound/long.wav", true, "lasts 40 s, longer than an effect may (30 s)"},
      {"sound/long.wav", false, nullptr},
      {"sound/chained.ogg", true, "lasts 48 s"},
      {"sound/once.ogg", true, nullptr},
      {"sound/short.wav", true, nullptr},
  };
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeNullAudio(assets);
  for (const Case& c : cases) {
    // Warnings pile up over the whole test, so the old size marks where those of this load begin.
    const size_t before = warnings_.size();
    const SoundHandle h = c.effect ? audio->loadSound(c.path) : audio->loadStream(c.path);
    ASSERT_NE(h, kNoSound) << c.path;
    const std::vector<std::string> said(warnings_.begin() + static_cast<std::ptrdiff_t>(before), warnings_.end());
    if (c.refusal == nullptr) {
      EXPECT_TRUE(audio->soundFile(h).has_value()) << c.path;
      // The text after << is built only when the expectation fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(said.empty()) << c.path << ": " << said.front();
    } else {
      EXPECT_FALSE(audio->soundFile(h).has_value()) << c.path << " was not refused";
      // Fatal because the checks below read said[0].
      ASSERT_EQ(said.size(), 1u) << c.path;
      EXPECT_NE(said[0].find(c.path), std::string::npos) << said[0];
      EXPECT_NE(said[0].find(c.refusal), std::string::npos) << said[0];
    }
  }
  // A refused music is silence, and the game asks for it as ever.
  audio->playMusic(audio->loadStream("music/menu.wav"));
  EXPECT_EQ(audio->musicState(), MusicState::Playing);
  // The stream was loaded a second time just above, and the remembered refusal is not reported
  // again.
  EXPECT_EQ(warningsAbout("music/menu.wav"), 1) << "one warning";
}

// The real device on SDL's dummy driver: a music of 0 channels is silence, not a crash.
TEST_F(AudioTest, MixerPlaysARefusedMusicAsSilence) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  writeWavOf(builtin() / "music/menu.wav", 0, 22050, 1);
  writeWavOf(builtin() / "sound/jump1.wav", 1, 22050, 0.25);
  AssetLocator assets(builtin(), std::nullopt);
  auto audio = makeMixerAudio(assets);
  ASSERT_EQ(audio->backendName(), "mixer");
  // Asked for as .mp3, the name resolves to the .wav with the bad header, so the header check must
  // look at the file found and not at the name requested.
  audio->playMusic(audio->loadStream("music/menu.mp3"));
  EXPECT_EQ(audio->musicState(), MusicState::Playing);
  // The mixer must get no chance to open this file, since dividing by its channel count would end
  // the program.
  EXPECT_EQ(warningsAbout("claims 0 channels"), 1);
  // A refused music must not disable the device: an effect with a good header still gets a real
  // channel.
  EXPECT_GE(audio->play(audio->loadSound("sound/jump1.mp3")), Audio::kFirstEffectChannel) << "the effects still play";
}
