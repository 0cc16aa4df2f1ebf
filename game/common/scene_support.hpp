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

// Applies the stored volume as the master volume, and the music's and effects' levels
// of the settings under it.
void applyVolume(Shared& shared);

// A sheet chosen by the double-resolution rule: when the content scale is below 0.7 on
// both axes the "-x2" file is loaded with frames twice as large and the finished sprite
// is scaled by `spriteScale` = 0.5, so it keeps its size in content units.
struct SheetChoice {
  std::shared_ptr<engine::ImageSheet> sheet;
  float spriteScale = 1;
};
SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount);
// The same rule for a sheet whose "-x2" frames are not exactly twice the normal ones
// (the logo's 402 x 78 for 202 x 39, the title's prompt 367 x 40 for 182 x 20).
SheetChoice loadSheet(engine::Engine& engine, std::string_view path, int frameW, int frameH, int frameCount,
                      int x2FrameW, int x2FrameH);
// The same choice for frame-list files: the "-x2" name when the rule holds.
std::string frameFile(engine::Engine& engine, std::string_view path);

// The menu-family music rule: play menuMusic on channel 1 (not restarted when it already
// plays), and stop-and-rewind it when leaving for a run, the tutorial, a cut-scene or a
// mini-game.
void playMenuMusic(Shared& shared);
void stopMenuMusic(Shared& shared);

// Whether a scene of that name is registered. When it is not, says so in the log: the
// screens check before they stop their music, so a scene that is not there yet leaves the
// player where they are, music and all.
bool sceneReady(Shared& shared, std::string_view name);

// A stored amount as the screens print it: whole numbers without a decimal point
// ("1200"), others in their shortest exact form ("12.5").
std::string formatNumber(double value);

}  // namespace brunt::game
