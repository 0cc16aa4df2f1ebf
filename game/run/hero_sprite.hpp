#pragma once
// The hero's sprite: seven sheets combined into one set of 84 frames, and its sequences.
#include "engine/engine.hpp"
#include "game/run/course_table.hpp"

namespace brunt::game {

inline constexpr int kHeroFrameCount = 84;

// Builds the hero in `parent` at (100, 300), playing "running", with the course's run, jump
// and dash sheets (and its death sheet when it has one). At double resolution the sheets
// are the "-x2" files and the sprite is drawn at half scale.
engine::Sprite* createHeroSprite(engine::Engine& engine, engine::Group& parent, const HeroLook& look = kRunnerHero);

// Chooses a sequence of a sprite and starts it from its first frame.
void playSequence(engine::Sprite& sprite, std::string_view name);

}  // namespace brunt::game
