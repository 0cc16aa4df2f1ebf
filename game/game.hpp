#pragma once
// The values the boot creates for the whole program, and the game's entry points.
#include <string>

#include "engine/engine.hpp"
#include "game/data/player_settings.hpp"

namespace brunt::game {

// Program-wide values, made by the boot and handed to every scene.
struct Shared {
  engine::Engine& engine;
  engine::Box& gameData;                             // the box "gameData"
  engine::SoundHandle menuMusic = -1;                // "music/menu.mp3", loaded once at boot
  engine::SoundHandle backgroundMusicChannel = -1;   // the music that plays now on channel 1
  PlayerSettings settings{};                         // read from engine.settingsBox() at boot
};

struct BootOptions {
  std::string startScene;  // empty: the logo, as a player starts the game
};

// Registers every scene of the game, runs the boot steps and switches to the first scene.
// The returned object lives as long as the engine.
Shared& startGame(engine::Engine& engine, const BootOptions& options);

}  // namespace brunt::game
