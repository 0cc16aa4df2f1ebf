#pragma once
// The four course scenes, `route66`, `montreal`, `paris` and `endless`: one run-scene
// design, each registered with its own course table.
#include "engine/engine.hpp"
#include "game/game.hpp"

namespace brunt::game {

struct RunContext;

void registerRunScenes(engine::Engine& engine, const std::shared_ptr<Shared>& shared);

// The run of the current scene, or null when the current scene is not a course or has no
// view. For tests and tools that need to look inside a run.
RunContext* currentRunContext(engine::Engine& engine);

}  // namespace brunt::game
