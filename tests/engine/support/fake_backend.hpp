#pragma once
// A backend over the fake renderer: a fixed output size and events scripted by the test.
#include <functional>
#include <utility>

#include "engine/backend.hpp"
#include "engine/engine.hpp"
#include "engine/support/fake_renderer.hpp"

namespace brunt::engine::testing {

class FakeBackend : public Backend {
 public:
  FakeBackend(int w, int h) : width(w), height(h) {}
  FakeRenderer fake;
  int width, height;
  int pumps = 0;
  std::function<void(Input&)> onPump;  // queues what the platform would deliver
  bool outputLost = false;             // the window was exposed: set by the test

  Renderer& renderer() override { return fake; }
  int pixelWidth() const override { return width; }
  int pixelHeight() const override { return height; }
  void pumpEvents(Input& input, const Screen&) override {
    ++pumps;
    if (onPump) onPump(input);
  }
  bool takeOutputLost() override { return std::exchange(outputLost, false); }
  bool wantsAudioDevice() const override { return false; }
  const char* name() const override { return "fake"; }
};

// A sound object that keeps the shared bookkeeping and plays nothing.
class FakeAudio : public Audio {
 public:
  explicit FakeAudio(const AssetLocator& assets) : Audio(assets) {}
  SoundHandle loadSound(std::string_view gamePath) override { return registerSound(gamePath, SoundKind::Effect).handle; }
  SoundHandle loadStream(std::string_view gamePath) override { return registerSound(gamePath, SoundKind::Stream).handle; }
  int play(SoundHandle effect, int loops) override {
    const SoundEntry* e = recordPlay(effect, loops);
    return e != nullptr ? kFirstEffectChannel : -1;
  }
  void playMusic(SoundHandle stream, int fadeInMs) override { recordPlayMusic(stream, fadeInMs); }
  void pause(int channel) override { recordPause(channel); }
  void resume(int channel, int fadeInMs) override { recordResume(channel, fadeInMs); }
  void stop(int channel) override { recordStop(channel); }
  void rewind(SoundHandle stream) override { recordRewind(stream); }
  void setVolume(double v) override { recordVolume(v); }
  double volume() const override { return recordedVolume(); }
  std::string_view backendName() const override { return "fake"; }
};

}  // namespace brunt::engine::testing
