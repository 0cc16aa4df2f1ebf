#pragma once
// The hero's sprite: seven sheets combined into one set of 84 frames, and its sequences.
#include "engine/engine.hpp"

namespace brunt::game {

inline constexpr int kHeroFrameCount = 84;

// Builds the hero in `parent` at (100, 300), playing "running". At double resolution the
// sheets are the "-x2" files and the sprite is drawn at half scale.
engine::Sprite* createHeroSprite(engine::Engine& engine, engine::Group& parent);

// Chooses a sequence of a sprite and starts it from its first frame.
void playSequence(engine::Sprite& sprite, std::string_view name);

}  // namespace brunt::game
