#pragma once
// Pausing and resuming a run, and the ways out of it: retry, shop, quit, next and menu.
#include "engine/input_events.hpp"

namespace brunt::game {

struct RunContext;

// Refused unless the run plays and the hero is not lost.
void pause(RunContext& ctx);
// Refused unless the run is paused and the resume button is shown.
void resume(RunContext& ctx);
bool isPaused(const RunContext& ctx);

// The handlers of the panel and pause buttons; each takes the touch that reached it.
void reStart(RunContext& ctx, const engine::TouchEvent& e);
void goShop(RunContext& ctx, const engine::TouchEvent& e);
void quit(RunContext& ctx, const engine::TouchEvent& e);

}  // namespace brunt::game
