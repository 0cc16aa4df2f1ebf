#pragma once
// Builds a run: run state from the saved upgrades and items, scenery, sounds, the pooled
// course objects, the hero, the display layers, the HUD and the results panel.
#include "engine/display.hpp"

namespace brunt::game {

struct RunContext;

void setupRun(RunContext& ctx, engine::Group& view);
void loadRunSounds(RunContext& ctx);

}  // namespace brunt::game
