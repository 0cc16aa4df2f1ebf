#pragma once
// The run's listeners: the per-frame handlers, the buttons, the car, the screen-wide boost
// slide, the keyboard and the window's focus. Added on enter through the run's visit,
// which ends them all on exit.
#include <functional>

#include "engine/engine.hpp"

namespace brunt::game {

struct RunContext;

// `frameStep` is the run's `update` or the tutorial's own step; `moveCamera` follows it.
void addRunListeners(RunContext& ctx, std::function<void()> frameStep);

// A key as the press of its control, under the control's own conditions: Space or Up
// jump, Right or D dash, B the boost slide, T the dynamite on the car when it is on
// screen, Escape or P pause (and resume when paused). The pad: south jumps, west or the
// right shoulder dash, north boosts, east throws the dynamite, Start pauses. While the
// run plays it takes every key; paused it takes only the pause keys, and once the
// newspaper is up none, so the keyboard moves among those buttons as on any screen.
// Returns whether the run took the key.
bool runKey(RunContext& ctx, const engine::KeyEvent& key);
// The window lost its focus (or a pad was unplugged): a playing run pauses as its pause
// button would.
void runFocusLost(RunContext& ctx);

}  // namespace brunt::game
