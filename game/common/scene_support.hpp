#pragma once
// Conventions every screen of the game follows.
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace brunt::game {

// Tears a view down: children from the last to the first, groups recursively, then the
// group itself is emptied. Frees the whole display tree before the purge.
void tearDown(engine::Group& view);

// Applies the stored volume as the master volume.
void applyVolume(Shared& shared);

// A sheet chosen by the double-resolution rule: when the content scale is below 0.7 on
// both axes the "-x2" file is loaded with frames twice as large and the finished sprite
// is scaled by `spriteScale` = 0.5, so it keeps its size in content units.
struct SheetChoice {
  std::shared_ptr<engine::ImageSheet> sheet;
  float spriteScale = 1;
};
SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount);
// The same choice for frame-list files: the "-x2" name when the rule holds.
std::string frameFile(engine::Engine& engine, std::string_view path);

// The menu-family music rule: play menuMusic on channel 1 (not restarted when it already
// plays), and stop-and-rewind it when leaving for a run, the tutorial, a cut-scene or a
// mini-game.
void playMenuMusic(Shared& shared);
void stopMenuMusic(Shared& shared);

}  // namespace brunt::game
