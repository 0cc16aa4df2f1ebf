// The silent sound device for headless runs and CI: every call is recorded by the
// base and succeeds. It has no playback time, so a one-shot effect is over at once;
// an effect looping forever holds its channel until it is stopped, as it would on the
// mixer, so running out of channels behaves the same.
#include <array>

#include "engine/audio.hpp"

namespace brunt::engine {

namespace {

class NullAudio final : public Audio {
 public:
  explicit NullAudio(const AssetLocator& assets) : Audio(assets) {}

  SoundHandle loadSound(std::string_view gamePath) override {
    return registerSound(gamePath, SoundKind::Effect).handle;
  }
  SoundHandle loadStream(std::string_view gamePath) override {
    return registerSound(gamePath, SoundKind::Stream).handle;
  }

  int play(SoundHandle effect, int loops) override {
    const SoundEntry* e = recordPlay(effect, loops);
    if (e == nullptr || !e->file) return -1;
    for (int channel = kFirstEffectChannel; channel < kChannelCount; ++channel) {
      if (looping_[static_cast<std::size_t>(channel)]) continue;
      looping_[static_cast<std::size_t>(channel)] = loops == -1;
      return channel;
    }
    return -1;
  }

  void playMusic(SoundHandle stream, int fadeInMs) override { recordPlayMusic(stream, fadeInMs); }
  void pause(int channel) override { recordPause(channel); }
  void resume(int channel, int fadeInMs) override { recordResume(channel, fadeInMs); }

  void stop(int channel) override {
    const ChannelCall call = recordStop(channel);
    if (!call.effects) return;
    if (channel == kAllChannels) {
      looping_.fill(false);
    } else {
      looping_[static_cast<std::size_t>(channel)] = false;
    }
  }

  void rewind(SoundHandle stream) override { recordRewind(stream); }
  void setVolume(double v) override { recordVolume(v); }
  double volume() const override { return recordedVolume(); }
  std::string_view backendName() const override { return "null"; }

 private:
  std::array<bool, kChannelCount> looping_{};
};

}  // namespace

std::unique_ptr<Audio> makeNullAudio(const AssetLocator& assets) {
  return std::make_unique<NullAudio>(assets);
}

}  // namespace brunt::engine
