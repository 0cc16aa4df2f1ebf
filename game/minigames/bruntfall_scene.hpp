#pragma once
// The free-fall arcade game BruntFall, the scene "bruntfall".
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

struct FallGame;

// The game of the scene's current visit, or null (another scene, or no visit now). The
// scenario tests set up a pooled object's state through it.
FallGame* fallGameOf(engine::Scene* scene);

}  // namespace brunt::game
