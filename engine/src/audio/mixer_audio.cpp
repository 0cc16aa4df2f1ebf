// The real sound device, on SDL_mixer. Our channel numbers are SDL_mixer's: its
// channels 0 and 1 are reserved so free effects land on 2 and up, and the music
// (our channel 1) is SDL_mixer's separate music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace brunt::engine {

namespace {

// SDL_mixer has one device for the whole program.
std::atomic<bool> gMixerOpen{false};

class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(const AssetLocator& assets) : Audio(assets) {}

  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  ~MixerAudio() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* chunk : chunks_) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    for (Mix_Music* music : musics_) {
      if (music != nullptr) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerOpen = false;
  }

  // Returns false, having said why, when there is no device to play on.
  bool open() {
    if (gMixerOpen.exchange(true)) {
      log::warn("the sound device is already open elsewhere; this one stays silent");
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warn(std::string("no sound (SDL audio: ") + SDL_GetError() + ")");
      gMixerOpen = false;
      return false;
    }
    // Ogg overrides need the decoder; WAV needs nothing, so a missing one is no failure.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
      log::info(std::string("no Ogg decoder, WAV only (") + Mix_GetError() + ")");
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      log::warn(std::string("no sound (cannot open the audio device: ") + Mix_GetError() + ")");
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      gMixerOpen = false;
      return false;
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(kFirstEffectChannel);
    // SDL_mixer stamps a paused channel with SDL's tick count, and a stamp of 0 reads
    // as "not paused": wait out SDL's first millisecond so an early pause holds. Not in a
    // browser: there a wait blocks the page, and a headless one's clock stands still while
    // the script runs, so it would never end; the first frame there comes 33 ms after the
    // start anyway, from the page's timer.
#if !defined(__EMSCRIPTEN__)
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
#endif
    open_ = true;
    applyVolume(recordedVolume());
    return true;
  }

  SoundHandle loadSound(std::string_view gamePath) override {
    const Loaded loaded = registerSound(gamePath, SoundKind::Effect);
    if (!loaded.isNew) return loaded.handle;
    grow(loaded.handle);
    if (const auto& file = entry(loaded.handle, SoundKind::Effect)->file) {
      Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
      if (chunk == nullptr) {
        markUnreadable(loaded.handle, Mix_GetError());
      } else {
        chunks_[index(loaded.handle)] = chunk;
      }
    }
    return loaded.handle;
  }

  SoundHandle loadStream(std::string_view gamePath) override {
    const Loaded loaded = registerSound(gamePath, SoundKind::Stream);
    if (!loaded.isNew) return loaded.handle;
    grow(loaded.handle);
    if (const auto& file = entry(loaded.handle, SoundKind::Stream)->file) {
      Mix_Music* music = Mix_LoadMUS(file->string().c_str());
      if (music == nullptr) {
        markUnreadable(loaded.handle, Mix_GetError());
      } else {
        musics_[index(loaded.handle)] = music;
      }
    }
    return loaded.handle;
  }

  int play(SoundHandle effect, int loops) override {
    if (recordPlay(effect, loops) == nullptr) return -1;
    Mix_Chunk* chunk = chunks_[index(effect)];
    if (chunk == nullptr) return -1;
    return Mix_PlayChannel(-1, chunk, loops);  // -1 when every channel is busy
  }

  void playMusic(SoundHandle stream, int fadeInMs) override {
    const MusicRequest request = recordPlayMusic(stream, fadeInMs);
    switch (request.step) {
      case MusicStep::Ignore:
      case MusicStep::KeepPlaying:
        return;
      case MusicStep::Resume:
        resumeMusic(stream, fadeInMs);
        return;
      case MusicStep::Start:
        if (request.previous != kNoSound) haltMusic(request.previous);
        if (request.fromStart) positions_[index(stream)] = 0.0;
        startMusic(stream, positions_[index(stream)], fadeInMs);
        return;
    }
  }

  void pause(int channel) override {
    const ChannelCall call = recordPause(channel);
    if (call.effects) Mix_Pause(channel == kAllChannels ? -1 : channel);
    if (call.music) {
      if (fadeFrames_ > 0) cancelFade();
      Mix_PauseMusic();
    }
  }

  void resume(int channel, int fadeInMs) override {
    const SoundHandle stream = musicHandle();
    const ChannelCall call = recordResume(channel, fadeInMs);
    if (call.effects) Mix_Resume(channel == kAllChannels ? -1 : channel);
    if (call.music) resumeMusic(stream, fadeInMs);
  }

  void stop(int channel) override {
    const SoundHandle stream = musicHandle();
    const ChannelCall call = recordStop(channel);
    if (call.effects) Mix_HaltChannel(channel == kAllChannels ? -1 : channel);
    if (call.music) haltMusic(stream);
  }

  void rewind(SoundHandle stream) override {
    const bool onChannel = recordRewind(stream);
    if (entry(stream, SoundKind::Stream) == nullptr) return;
    positions_[index(stream)] = 0.0;
    if (onChannel && musics_[index(stream)] != nullptr) Mix_RewindMusic();
  }

  void setVolume(double v) override { applyVolume(recordVolume(v)); }
  double volume() const override { return recordedVolume(); }
  std::string_view backendName() const override { return "mixer"; }

 private:
  static std::size_t index(SoundHandle handle) { return static_cast<std::size_t>(handle); }

  void grow(SoundHandle handle) {
    const std::size_t size = index(handle) + 1;
    if (chunks_.size() < size) {
      chunks_.resize(size, nullptr);
      musics_.resize(size, nullptr);
      positions_.resize(size, 0.0);
    }
  }

  // A fade in progress picks up the new level on its next step.
  void applyVolume(double v) {
    Mix_Volume(-1, static_cast<int>(std::lround(v * effectsLevel() * MIX_MAX_VOLUME)));
    if (fadeFrames_ == 0) Mix_VolumeMusic(musicVolumeLevel());
  }
  void onLevels() override { applyVolume(recordedVolume()); }

  // Where the stream is inside its loop, or 0 when the decoder cannot tell.
  static double positionOf(Mix_Music* music) {
    double at = Mix_GetMusicPosition(music);
    if (!(at > 0.0)) return 0.0;
    const double length = Mix_MusicDuration(music);
    if (length > 0.0) at = std::fmod(at, length);
    return at;
  }

  void startMusic(SoundHandle stream, double at, int fadeInMs) {
    Mix_Music* music = musics_[index(stream)];
    if (music == nullptr) return;  // a missing file plays silence
    if (Mix_FadeInMusic(music, -1, fadeInMs) != 0) {
      log::warn("cannot play \"" + gamePath(stream) + "\": " + Mix_GetError());
      return;
    }
    // SDL_mixer drops the start position of a stream looping forever, so seek after
    // the start. A decoder that cannot seek plays from its beginning.
    if (at > 0.0 && Mix_SetMusicPosition(at) != 0) {
      log::debug("\"" + gamePath(stream) + "\" plays from its beginning: " + Mix_GetError());
    }
  }

  // SDL_mixer resumes without a fade, so the music volume is raised from 0 one tick
  // at a time: a 2000 ms fade reaches the master volume on the 60th frame.
  void resumeMusic(SoundHandle stream, int fadeInMs) {
    if (musics_[index(stream)] == nullptr) return;
    fadeFrames_ = static_cast<int>((static_cast<long long>(fadeInMs) * kFramesPerSecond + 999) / 1000);
    fadeFrame_ = 0;
    Mix_VolumeMusic(fadeFrames_ > 0 ? 0 : musicVolumeLevel());
    Mix_ResumeMusic();
  }

  void onFrame() override {
    if (fadeFrames_ == 0) return;
    ++fadeFrame_;
    if (fadeFrame_ >= fadeFrames_) {
      cancelFade();
      return;
    }
    Mix_VolumeMusic(static_cast<int>(std::lround(musicVolumeLevel() * static_cast<double>(fadeFrame_) / fadeFrames_)));
  }

  void cancelFade() {
    fadeFrames_ = 0;
    fadeFrame_ = 0;
    Mix_VolumeMusic(musicVolumeLevel());
  }

  int musicVolumeLevel() const {
    return static_cast<int>(std::lround(recordedVolume() * Audio::musicLevel() * MIX_MAX_VOLUME));
  }

  // Stops the stream, keeping its place for the next play.
  void haltMusic(SoundHandle stream) {
    if (fadeFrames_ > 0) cancelFade();
    Mix_Music* music = musics_[index(stream)];
    if (music == nullptr) return;
    positions_[index(stream)] = positionOf(music);
    Mix_HaltMusic();
  }

  static constexpr int kFramesPerSecond = 30;  // the engine's tick

  bool open_ = false;
  int fadeFrames_ = 0;  // length of the music's fade-in, 0 when none runs
  int fadeFrame_ = 0;
  std::vector<Mix_Chunk*> chunks_;    // by handle; null for streams and silent effects
  std::vector<Mix_Music*> musics_;    // by handle; null for effects and silent streams
  std::vector<double> positions_;     // seconds into each stream, for its next play
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(const AssetLocator& assets) {
  auto mixer = std::make_unique<MixerAudio>(assets);
  if (!mixer->open()) {
    log::warn("sound falls back to the silent device");
    return makeNullAudio(assets);
  }
  return mixer;
}

}  // namespace brunt::engine
