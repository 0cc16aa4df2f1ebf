#pragma once
// The scene `tutorial`: the run on its own hero, controls and collision rules, with the
// tutorial's course tables and its scripted lessons. Reached from the world map's offer and
// the options screen; leads back to the world map.
#include "engine/engine.hpp"
#include "game/game.hpp"

namespace brunt::game {

struct RunContext;
struct TutorialScript;

void registerTutorialScene(engine::Engine& engine, const std::shared_ptr<Shared>& shared);

// The tutorial's run and script while the current scene is the tutorial; null otherwise.
// For tests and tools that need to look inside.
RunContext* currentTutorialRun(engine::Engine& engine);
TutorialScript* currentTutorialScript(engine::Engine& engine);

}  // namespace brunt::game
