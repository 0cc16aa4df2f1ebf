#pragma once
// A save that fails is never silent: a short notice at the top of the screen,
// "Progress could not be saved: <why>", over whatever scene shows, for four seconds.
// The log has the whole story (the store names the file and the cause).
#include "engine/engine.hpp"

namespace brunt::game {

// Watches the box for failed saves for the rest of the program (one frame listener).
void watchSaves(engine::Engine& engine, const engine::Box& box);

// The notice shown for a save error: the cause without the file's path.
std::string saveNoticeText(const std::string& error);

}  // namespace brunt::game
