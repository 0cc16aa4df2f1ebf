// The record both sound implementations keep: the loaded sounds, the music on
// channel 1 and its state, the effects asked for this frame, and a call log.
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.hpp"
#include "src/audio/sound_header.hpp"

namespace brunt::engine {

namespace {

// The %g format keeps six significant digits and drops trailing zeros, so 1.0 is logged as "1" and
// 0.25 as "0.25".
std::string formatVolume(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string handleText(SoundHandle handle) { return "#" + std::to_string(handle); }

bool reachesMusic(int channel) {
  return channel == Audio::kAllChannels || channel == Audio::kMusicChannel;
}

// The all-channels value satisfies this test and reachesMusic alike, so one pause, resume or stop
// can act on both music and effects.
bool reachesEffects(int channel) {
  return channel == Audio::kAllChannels || channel >= Audio::kFirstEffectChannel;
}

}  // namespace

std::string_view toString(MusicState state) {
  switch (state) {
    case MusicState::Stopped: return "stopped";
    case MusicState::Playing: return "playing";
    case MusicState::Paused: return "paused";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can still
  // warn about an unhandled state.
  return "stopped";
}

// Paused music still gives its path. The index needs no range check because recordPlayMusic sets
// musicStream_ only after entry() has accepted the handle.
std::string Audio::musicFile() const {
  if (musicState_ == MusicState::Stopped || musicStream_ == kNoSound) return {};
  return entries_[static_cast<std::size_t>(musicStream_)].gamePath;
}

// Paths come in the order played, and an effect played twice appears twice. recordPlay adds only
// handles it has checked, hence the unchecked index.
std::vector<std::string> Audio::soundsThisFrame() const {
  std::vector<std::string> out;
  out.reserve(soundsThisFrame_.size());
  for (SoundHandle h : soundsThisFrame_) out.push_back(entries_[static_cast<std::size_t>(h)].gamePath);
  return out;
}

void Audio::beginFrame() {
  // Cleared before onFrame, so an effect played from inside that hook would count towards the new
  // frame.
  soundsThisFrame_.clear();
  onFrame();
}

// Nothing is returned for an unknown handle and also for a known one whose file was missing or
// refused; gamePath still answers for the latter.
std::optional<std::filesystem::path> Audio::soundFile(SoundHandle handle) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size()) return std::nullopt;
  return entries_[static_cast<std::size_t>(handle)].file;
}

std::string Audio::gamePath(SoundHandle handle) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size()) return {};
  return entries_[static_cast<std::size_t>(handle)].gamePath;
}

bool Audio::streamAtStart(SoundHandle stream) const {
  const SoundEntry* e = entry(stream, SoundKind::Stream);
  return e != nullptr && e->atStart;
}

void Audio::record(std::string line) {
  // A long session plays thousands of effects; the log keeps the recent half.
  if (log_.size() >= kLogLimit) {
    // Dropping half at once means that, after the first trim, the next comes only after another
    // kLogLimit / 2 lines or so.
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
  }
  log_.push_back(std::move(line));
}

// A handle is the index of its entry. A missing or refused file still gets an entry and a cached
// handle, so later calls for it return early without a second warning. The flag returned is true
// only when the entry is new. Effects and streams have separate caches, so one path loaded as both
// gets two handles.
Audio::Loaded Audio::registerSound(std::string_view gamePath, SoundKind kind) {
  const char* call = kind == SoundKind::Effect ? "loadSound " : "loadStream ";
  if (gamePath.empty()) {
    log::warn(std::string(call) + "with an empty path: no sound");
    if (keepsLog()) record(std::string(call) + "\"\"");
    return {};
  }
  if (keepsLog()) record(call + std::string(gamePath));
  auto& cache = cache_[kind == SoundKind::Effect ? 0 : 1];
  std::string key(gamePath);
  if (auto found = cache.find(key); found != cache.end()) return {found->second, false};

  SoundEntry added{key, kind, assets_.findSound(gamePath)};
  const char* what = kind == SoundKind::Effect ? "sound" : "music";
  if (!added.file) {
    assets_.warnMissing(what, gamePath);
  } else if (const SoundHeader header = checkSound(*added.file, kind == SoundKind::Effect); !header.ok) {
    // Refused before the device sees it, as a picture is: one warning, then silence.
    assets_.warnUnreadable(what, gamePath, header.why);
    added.file.reset();
  }
  // Taken before the push, when the size equals the index the new entry will have.
  const auto handle = static_cast<SoundHandle>(entries_.size());
  entries_.push_back(std::move(added));
  cache.emplace(std::move(key), handle);
  return {handle, true};
}

// The handle must come from registerSound, as it is not checked here. The entry stays, so the
// handle and its path remain valid, but soundFile then returns nothing.
void Audio::markUnreadable(SoundHandle handle, std::string_view why) {
  SoundEntry& e = entries_[static_cast<std::size_t>(handle)];
  assets_.warnUnreadable(e.kind == SoundKind::Effect ? "sound" : "music", e.gamePath, why);
  e.file.reset();
}

const Audio::SoundEntry* Audio::entry(SoundHandle handle, SoundKind kind) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size()) return nullptr;
  const SoundEntry& e = entries_[static_cast<std::size_t>(handle)];
  // A handle of the other kind is refused like an unknown one, so a stream cannot be played as an
  // effect.
  return e.kind == kind ? &e : nullptr;
}

// Corrects loops in place for the caller: -1 passes unchanged, while -3 becomes 0. A sound without
// a file is still recorded and returned, so the caller has to look at its file.
const Audio::SoundEntry* Audio::recordPlay(SoundHandle effect, int& loops) {
  const SoundEntry* e = entry(effect, SoundKind::Effect);
  if (e == nullptr) {
    // kNoSound is the game saying "nothing here"; anything else is a mistake worth a line.
    if (effect != kNoSound) log::warn("play: " + handleText(effect) + " is not a loaded effect");
    if (keepsLog()) record("play " + handleText(effect) + " (no effect)");
    return nullptr;
  }
  if (loops < -1) {
    log::warn("play " + e->gamePath + ": loop count " + std::to_string(loops) +
              " makes no sense, playing it once");
    loops = 0;
  }
  soundsThisFrame_.push_back(effect);
  if (keepsLog()) record("play " + e->gamePath + " loops=" + std::to_string(loops));
  return e;
}

Audio::MusicRequest Audio::recordPlayMusic(SoundHandle stream, int& fadeInMs) {
  fadeInMs = std::max(fadeInMs, 0);
  const SoundEntry* found = entry(stream, SoundKind::Stream);
  if (found == nullptr) {
    if (stream != kNoSound) log::warn("playMusic: " + handleText(stream) + " is not a loaded stream");
    if (keepsLog()) record("playMusic " + handleText(stream) + " (no stream)");
    return {};
  }
  // Fetched again because entry() gives const access and the start mark may have to change.
  SoundEntry& e = entries_[static_cast<std::size_t>(stream)];
  const std::string head = "playMusic " + e.gamePath + " fade=" + std::to_string(fadeInMs);
  if (stream == musicStream_ && musicState_ == MusicState::Playing) {
    if (keepsLog()) record(head + " keep");
    return {MusicStep::KeepPlaying, kNoSound, false};
  }
  if (stream == musicStream_ && musicState_ == MusicState::Paused) {
    musicState_ = MusicState::Playing;
    if (keepsLog()) record(head + " resume");
    return {MusicStep::Resume, kNoSound, false};
  }
  // Built before the members change, since it carries the stream being replaced and the start
  // mark. With stream 3 paused and stream 5 asked for, it holds Start, 3 and the mark of 5; after
  // a stop it holds kNoSound instead of 3.
  MusicRequest request{MusicStep::Start,
                       musicState_ == MusicState::Stopped ? kNoSound : musicStream_, e.atStart};
  // The mark serves one start; another rewind is needed to set it again.
  e.atStart = false;
  musicStream_ = stream;
  musicState_ = MusicState::Playing;
  if (keepsLog()) record(head + (request.fromStart ? " from=start" : " from=last"));
  return request;
}

Audio::ChannelCall Audio::recordPause(int channel) {
  if (!validChannel(channel, "pause")) return {};
  if (keepsLog()) record("pause " + std::to_string(channel));
  // The effects flag depends on the channel alone, because no effect's state is kept here. The
  // music flag is set only when the state really changes, so a second pause in a row leaves it
  // false.
  ChannelCall call{true, reachesEffects(channel), false};
  if (reachesMusic(channel) && musicState_ == MusicState::Playing) {
    musicState_ = MusicState::Paused;
    call.music = true;
  }
  return call;
}

Audio::ChannelCall Audio::recordResume(int channel, int& fadeInMs) {
  // Clamped before the channel check, so the caller's value is never negative even when the call
  // is refused.
  fadeInMs = std::max(fadeInMs, 0);
  if (!validChannel(channel, "resume")) return {};
  if (keepsLog()) record("resume " + std::to_string(channel) + " fade=" + std::to_string(fadeInMs));
  ChannelCall call{true, reachesEffects(channel), false};
  if (reachesMusic(channel) && musicState_ == MusicState::Paused) {
    musicState_ = MusicState::Playing;
    call.music = true;
  }
  return call;
}

Audio::ChannelCall Audio::recordStop(int channel) {
  if (!validChannel(channel, "stop")) return {};
  if (keepsLog()) record("stop " + std::to_string(channel));
  ChannelCall call{true, reachesEffects(channel), false};
  // Paused music is stopped too, unlike in recordPause, which acts only on playing music.
  if (reachesMusic(channel) && musicState_ != MusicState::Stopped) {
    musicState_ = MusicState::Stopped;
    musicStream_ = kNoSound;
    call.music = true;
  }
  return call;
}

// True means the stream is the current music, playing or paused, and no mark is left. Otherwise a
// known stream is marked, and the next recordPlayMusic that starts it reports fromStart.
bool Audio::recordRewind(SoundHandle stream) {
  const SoundEntry* found = entry(stream, SoundKind::Stream);
  if (found == nullptr) {
    if (stream != kNoSound) log::warn("rewind: " + handleText(stream) + " is not a loaded stream");
    if (keepsLog()) record("rewind " + handleText(stream) + " (no stream)");
    return false;
  }
  SoundEntry& e = entries_[static_cast<std::size_t>(stream)];
  if (keepsLog()) record("rewind " + e.gamePath);
  if (stream == musicStream_ && musicState_ != MusicState::Stopped) return true;
  e.atStart = true;
  return false;
}

// NaN leaves a level as it is: a call with NaN and 1.5 keeps the music level and sets effects to
// 1.
void Audio::setLevels(double music, double effects) {
  if (!std::isnan(music)) music = std::clamp(music, 0.0, 1.0);
  if (!std::isnan(effects)) effects = std::clamp(effects, 0.0, 1.0);
  const double m = std::isnan(music) ? musicLevel_ : music, e = std::isnan(effects) ? effectsLevel_ : effects;
  // Unchanged levels end here, with no log line and no onLevels call.
  if (m == musicLevel_ && e == effectsLevel_) return;
  musicLevel_ = m;
  effectsLevel_ = e;
  if (keepsLog()) record("setLevels music=" + formatVolume(m) + " effects=" + formatVolume(e));
  onLevels();
}

double Audio::recordVolume(double v) {
  // Tested first because NaN fails every comparison and would pass through the clamp into volume_.
  if (std::isnan(v)) {
    log::warn("setVolume: not a number, the volume stays " + formatVolume(volume_));
    if (keepsLog()) record("setVolume nan (refused)");
    return volume_;
  }
  volume_ = std::clamp(v, 0.0, 1.0);
  if (keepsLog()) record("setVolume " + formatVolume(volume_));
  return volume_;
}

// Valid channels run from 0 to kChannelCount - 1. The record functions ask this before touching
// any state, so a refused call changes nothing but the logs.
bool Audio::validChannel(int channel, std::string_view call) {
  if (channel >= 0 && channel < kChannelCount) return true;
  log::warn(std::string(call) + ": there is no channel " + std::to_string(channel));
  if (keepsLog()) record(std::string(call) + " " + std::to_string(channel) + " (no such channel)");
  return false;
}

}  // namespace brunt::engine
