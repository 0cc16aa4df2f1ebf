#include "game/common/scene_support.hpp"

#include <vector>

namespace brunt::game {

void tearDown(engine::Group& view) {
  // Walk from the last child to the first so removal never skips a sibling.
  while (view.numChildren() > 0) {
    engine::DisplayObject* child = view.child(view.numChildren() - 1);
    if (child->kind() == engine::ObjectKind::Group) tearDown(static_cast<engine::Group&>(*child));
    child->removeSelf();
  }
}

void applyVolume(Shared& shared) { shared.engine.audio().setVolume(shared.gameData.number("volume", 1)); }

SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount) {
  if (engine.screen().useX2Sheets()) {
    return {engine.display().newImageSheet(engine::x2Name(path), frameW * 2, frameH * 2, frameCount), 0.5f};
  }
  return {engine.display().newImageSheet(path, frameW, frameH, frameCount), 1.0f};
}

std::string frameFile(engine::Engine& engine, std::string_view path) {
  return engine.screen().useX2Sheets() ? engine::x2Name(path) : std::string(path);
}

void playMenuMusic(Shared& shared) {
  auto& audio = shared.engine.audio();
  bool already = audio.musicState() == engine::MusicState::Playing &&
                 shared.backgroundMusicChannel == shared.menuMusic;
  if (!already) audio.playMusic(shared.menuMusic);
  shared.backgroundMusicChannel = shared.menuMusic;
}

void stopMenuMusic(Shared& shared) {
  auto& audio = shared.engine.audio();
  audio.stop(1);
  audio.rewind(shared.menuMusic);
}

}  // namespace brunt::game
