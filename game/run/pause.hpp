#pragma once
// Pausing and resuming a run, and the ways out of it: retry, shop, quit, next and menu.
#include "engine/display.hpp"
#include "engine/input_events.hpp"

namespace brunt::game {

struct RunContext;

// Refused unless the run plays and the hero is not lost.
void pause(RunContext& ctx);
// Refused unless the run is paused and the resume button is shown.
void resume(RunContext& ctx);
bool isPaused(const RunContext& ctx);

// The handlers of the panel and pause buttons; each takes the touch that reached it.
// Retry and Shop answer once the panel has come down.
void reStart(RunContext& ctx, const engine::TouchEvent& e);
void goShop(RunContext& ctx, const engine::TouchEvent& e);
// Serves the quit button of the pause and the panel's Next and Menu, told apart by the
// button the touch reached: a run paused while the road brakes after the end wall still
// shows its quit button when the panel comes down, and Next must then still lead on.
void quit(RunContext& ctx, const engine::TouchEvent& e, const engine::DisplayObject* button);

}  // namespace brunt::game
