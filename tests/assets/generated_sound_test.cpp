// The generated sounds are Ogg Vorbis: the desktop's sound device (SDL_mixer, on SDL's
// dummy driver here) reads every one the game asks for, by the game's own names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace brunt::test {
namespace {

TEST(GeneratedSound, TheMixerReadsEveryMadeSoundByTheGamesName) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const AssetManifest manifest = AssetManifest::read(BRUNT_TEST_ASSET_DIR);
  std::vector<std::string> warnings;
  engine::log::setSink([](engine::LogLevel level, std::string_view text, void* into) {
    if (level >= engine::LogLevel::Warn) static_cast<std::vector<std::string>*>(into)->emplace_back(text);
  }, &warnings);
  engine::AssetLocator assets(BRUNT_TEST_ASSET_DIR, std::nullopt);
  auto audio = engine::makeMixerAudio(assets);
  ASSERT_EQ(audio->backendName(), "mixer") << "SDL's dummy audio driver did not open";
  int sounds = 0;
  for (const std::string& made : manifest.paths()) {
    if (!isSoundPath(made) || manifest.find(made)->generator != "soundgen") continue;
    ++sounds;
    EXPECT_TRUE(made.ends_with(".ogg")) << made << " is not Ogg Vorbis";
    // The names the game asks for: music and most effects ".mp3", a few effects ".wav".
    const std::string stem = made.substr(0, made.size() - 4);
    const bool music = made.starts_with("music/");
    for (const std::string& asked : {stem + ".mp3", stem + ".wav"}) {
      if (music && asked.ends_with(".wav")) continue;
      const engine::SoundHandle h = music ? audio->loadStream(asked) : audio->loadSound(asked);
      const auto file = audio->soundFile(h);
      ASSERT_TRUE(file.has_value()) << asked << ": not read";
      EXPECT_EQ(file->filename().string(), std::filesystem::path(made).filename().string()) << asked;
    }
  }
  engine::log::setSink(nullptr, nullptr);
  EXPECT_GT(sounds, 0) << "the sound generator listed no sound";
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace brunt::test
