/*
 * Helpers the screens share: emptying a view, setting sound levels, choosing art by resolution,
 * running the menu music, checking scene names and printing numbers. The two music functions work
 * through Shared: menuMusic keeps the loaded stream, and backgroundMusicChannel records which
 * stream the music channel was given. The sheet and frame-file helpers all ask useX2Sheets(), so
 * they agree on the resolution.
 */
#include "game/common/scene_support.hpp"

#include "game/data/progress.hpp"

#include <cmath>
#include <vector>

#include "engine/log.hpp"
#include "engine/number_text.hpp"

namespace brunt::game {

// The view itself stays, empty. A nested group is emptied before it is removed, and the loop ends
// because each removeSelf shortens the list.
void tearDown(engine::Group& view) {
  // Walk from the last child to the first so removal never skips a sibling.
  while (view.numChildren() > 0) {
    engine::DisplayObject* child = view.child(view.numChildren() - 1);
    if (child->kind() == engine::ObjectKind::Group) tearDown(static_cast<engine::Group&>(*child));
    child->removeSelf();
  }
}

void applyVolume(Shared& shared) {
  auto& audio = shared.engine.audio();
  audio.setVolume(Progress{shared.gameData}.volume());
  // The cast comes before the division, so whole tenths keep their fraction.
  audio.setLevels(double(shared.settings.musicTenths) / kLevelTenths, double(shared.settings.effectsTenths) / kLevelTenths);
}

// Frames of 64 x 62 are cut as 128 x 124 from the "-x2" file and drawn at 0.5. The frame count
// must be the same in both files.
SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount) {
  if (engine.screen().useX2Sheets()) {
    return {engine.display().newImageSheet(engine::x2Name(path), frameW * 2, frameH * 2, frameCount), 0.5f};
  }
  return {engine.display().newImageSheet(path, frameW, frameH, frameCount), 1.0f};
}

// Doubling 202 x 39 would cut frames 404 wide from a sheet whose frames are 402, drifting further
// with each one. At 0.5 the 402 are drawn 201 units wide.
SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount,
                      int x2FrameW, int x2FrameH) {
  if (engine.screen().useX2Sheets()) {
    return {engine.display().newImageSheet(engine::x2Name(path), x2FrameW, x2FrameH, frameCount), 0.5f};
  }
  return {engine.display().newImageSheet(path, frameW, frameH, frameCount), 1.0f};
}

std::string frameFile(engine::Engine& engine, std::string_view path) {
  return engine.screen().useX2Sheets() ? engine::x2Name(path) : std::string(path);
}

void playMenuMusic(Shared& shared) {
  auto& audio = shared.engine.audio();
  // Loaded by the boot; a scene started directly (--start) may come first.
  if (shared.menuMusic == engine::kNoSound) shared.menuMusic = audio.loadStream("music/menu.mp3");
  // Both tests are needed: the music playing may be another stream, and the record may name the
  // menu's after it has stopped.
  bool already = audio.musicState() == engine::MusicState::Playing &&
                 shared.backgroundMusicChannel == shared.menuMusic;
  if (!already) audio.playMusic(shared.menuMusic);
  shared.backgroundMusicChannel = shared.menuMusic;
}

// Stops the music channel whatever it carries. The menu stream is rewound only if it was loaded,
// and the record is cleared only if it names that stream.
void stopMenuMusic(Shared& shared) {
  auto& audio = shared.engine.audio();
  audio.stop(engine::Audio::kMusicChannel);
  if (shared.menuMusic != engine::kNoSound) audio.rewind(shared.menuMusic);
  if (shared.backgroundMusicChannel == shared.menuMusic) shared.backgroundMusicChannel = engine::kNoSound;
}

bool sceneReady(Shared& shared, std::string_view name) {
  auto& scenes = shared.engine.scenes();
  if (scenes.has(name)) return true;
  engine::log::error("no scene named \"" + std::string(name) + "\" in this build; staying on \"" +
                     scenes.currentName() + "\"");
  return false;
}

std::string formatNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // Below 1e15 a double's whole value fits a long long exactly, so 1200 prints "1200". 12.5 fails
  // the first test and 1e15 the second; both go to appendShortest.
  if (std::trunc(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  std::string text;
  engine::appendShortest(text, value);
  return text;
}

}  // namespace brunt::game
