#pragma once
// Builds a run: run state from the saved upgrades and items, scenery, sounds, the pooled
// course objects, the hero, the display layers, the HUD and the results panel.
#include "engine/display.hpp"
#include "game/data/progress.hpp"

namespace brunt::game {

struct RunContext;

void setupRun(RunContext& ctx, engine::Group& view);
// The run values: from the bought upgrades, or the course's fixed ones; the hero starts
// with his life and energy.
void applyRunValues(RunContext& ctx, const Progress& progress);
void loadRunSounds(RunContext& ctx);

}  // namespace brunt::game
