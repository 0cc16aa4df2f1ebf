#pragma once
// Sound: effects and music streams on channels.
//
// Channel 1 is the music. A stream plays there looping forever; it can be paused,
// resumed with a fade-in, stopped and rewound. A stopped stream remembers where it
// was, so the next play goes on from there unless it was rewound first (that is how
// the menu music starts from the beginning again after a run).
// Effects play on the free channels 2 and up, once or with a loop count.
// Channel 0 means every channel at once (pause, resume, stop).
// A master volume 0..1 applies to the music and the effects alike.
//
// Two implementations: SDL_mixer, and a null one for headless runs and CI in which
// every call succeeds silently. Both keep the same record of what the game asked
// for (the music on channel 1, its state, the effects started this frame, a call
// log), so tests and the headless harness can read it whichever one runs.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"

namespace brunt::engine {

using SoundHandle = int;  // -1 is "no sound"; handles stay valid for the whole program
inline constexpr SoundHandle kNoSound = -1;

enum class MusicState { Stopped, Playing, Paused };
enum class SoundKind { Effect, Stream };

std::string_view toString(MusicState state);

class Audio {
 public:
  static constexpr int kAllChannels = 0;
  static constexpr int kMusicChannel = 1;
  static constexpr int kFirstEffectChannel = 2;
  static constexpr int kChannelCount = 16;  // channels 2..15 take effects
  static constexpr std::size_t kLogLimit = 4096;  // oldest half dropped past this

  virtual ~Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loading never fails: a missing or unreadable file gives a handle that plays
  // silence (with one warning). Every file's header is checked before the device sees it
  // (channels, rate; an effect, decoded whole, may last at most 30 s; music is streamed).
  // Loading the same path again returns the same handle.
  // Only an empty path gives kNoSound.
  virtual SoundHandle loadSound(std::string_view gamePath) = 0;   // an effect
  virtual SoundHandle loadStream(std::string_view gamePath) = 0;  // a music stream
  // loops: extra repeats (0 plays once, 2 plays three times, -1 forever).
  // Returns the channel it plays on, or -1 (no free channel, no file, not an effect).
  virtual int play(SoundHandle effect, int loops = 0) = 0;
  // On channel 1, looping forever. The stream already playing there keeps playing;
  // the same stream paused there resumes; another stream replaces it.
  virtual void playMusic(SoundHandle stream, int fadeInMs = 0) = 0;
  virtual void pause(int channel) = 0;  // 1 = music, 0 = all
  virtual void resume(int channel, int fadeInMs = 0) = 0;  // a fade applies to the music
  virtual void stop(int channel) = 0;  // 0 = all sound
  virtual void rewind(SoundHandle stream) = 0;  // its next play starts from the beginning
  virtual void setVolume(double v) = 0;  // clamped to 0..1; NaN is refused
  virtual double volume() const = 0;
  // The music's and the effects' own levels 0..1, under the master volume: the music
  // plays at volume() x music, an effect at volume() x effects. NaN keeps a level.
  void setLevels(double music, double effects);
  double musicLevel() const { return musicLevel_; }
  double effectsLevel() const { return effectsLevel_; }
  // "mixer" or "null": which implementation runs.
  virtual std::string_view backendName() const = 0;

  // Observation, the same in both implementations.
  std::string musicFile() const;  // game path on channel 1, "" if none
  MusicState musicState() const { return musicState_; }
  // Effects started since the last beginFrame(), by game path (built on demand: the
  // record itself keeps handles, so playing a sound allocates nothing).
  std::vector<std::string> soundsThisFrame() const;
  void beginFrame();  // the engine calls this at the start of every tick
  // Every call, one line each ("playMusic music/menu.mp3 fade=0 from=start"), kept
  // while logging is on (the default, for tests; the program turns it off, since each
  // line is a new string).
  std::vector<std::string> log() const { return log_; }
  void setKeepLog(bool on) { keepLog_ = on; }
  void clearLog() { log_.clear(); }
  // The file a handle was resolved to; nullopt for a missing file or a bad handle.
  std::optional<std::filesystem::path> soundFile(SoundHandle handle) const;
  std::string gamePath(SoundHandle handle) const;  // "" for a bad handle
  // True while a stream's next play starts from its beginning (loaded, or rewound).
  bool streamAtStart(SoundHandle stream) const;

 protected:
  explicit Audio(const AssetLocator& assets) : assets_(assets) { soundsThisFrame_.reserve(64); }

  // Runs at the start of every tick, from beginFrame (the mixer steps its fades here).
  virtual void onFrame() {}
  // The levels changed (setLevels): the device applies them.
  virtual void onLevels() {}

  struct SoundEntry {
    std::string gamePath;
    SoundKind kind;
    std::optional<std::filesystem::path> file;
    bool atStart = true;  // streams: the next play starts from the beginning
  };

  // The bookkeeping both implementations share. Each public call runs one of these
  // first, then does what the device needs.
  struct Loaded {
    SoundHandle handle = kNoSound;
    bool isNew = false;  // first load: the device opens the file now
  };
  Loaded registerSound(std::string_view gamePath, SoundKind kind);
  // The device could not read a file that exists: it plays silence from now on.
  void markUnreadable(SoundHandle handle, std::string_view why);
  const SoundEntry* entry(SoundHandle handle, SoundKind kind) const;

  // Validates an effect request and records it; returns the entry to play or nullptr.
  // The request is recorded even when the file is missing: the game did ask for it.
  const SoundEntry* recordPlay(SoundHandle effect, int& loops);

  enum class MusicStep { Ignore, Start, Resume, KeepPlaying };
  struct MusicRequest {
    MusicStep step = MusicStep::Ignore;
    SoundHandle previous = kNoSound;  // the stream it replaces, if any
    bool fromStart = true;
  };
  MusicRequest recordPlayMusic(SoundHandle stream, int& fadeInMs);
  // What a channel call reaches: nothing (bad channel), the effects, and/or the music.
  struct ChannelCall {
    bool valid = false;
    bool effects = false;  // channel 0 or an effect channel
    bool music = false;    // channel 0 or 1, and the music's state changes
  };
  ChannelCall recordPause(int channel);
  ChannelCall recordResume(int channel, int& fadeInMs);
  ChannelCall recordStop(int channel);  // the stopped stream keeps its place
  // Returns true when the stream is the one on channel 1 (the device rewinds it now).
  bool recordRewind(SoundHandle stream);
  double recordVolume(double v);  // returns the clamped value (the current one for NaN)
  // Channels the calls accept: 0 (all), 1 (music), 2..kChannelCount-1 (an effect).
  bool validChannel(int channel, std::string_view call);

  SoundHandle musicHandle() const { return musicStream_; }
  double recordedVolume() const { return volume_; }
  const AssetLocator& assets() const { return assets_; }
  void record(std::string line);
  bool keepsLog() const { return keepLog_; }

 private:
  const AssetLocator& assets_;
  std::vector<SoundEntry> entries_;
  std::unordered_map<std::string, SoundHandle> cache_[2];  // by kind
  SoundHandle musicStream_ = kNoSound;
  MusicState musicState_ = MusicState::Stopped;
  double volume_ = 1.0;
  double musicLevel_ = 1.0, effectsLevel_ = 1.0;
  std::vector<SoundHandle> soundsThisFrame_;
  bool keepLog_ = true;
  std::vector<std::string> log_;
};

// SDL_mixer; falls back to the null one (with a warning) if no device can be opened.
// One mixer at a time: a second one, while the first lives, is the null one.
std::unique_ptr<Audio> makeMixerAudio(const AssetLocator& assets);
// Headless and CI: every call succeeds silently and is recorded. Files are still
// looked up, so a missing one is warned about exactly as with the mixer.
std::unique_ptr<Audio> makeNullAudio(const AssetLocator& assets);

}  // namespace brunt::engine
