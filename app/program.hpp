#pragma once
// The program around the game: picks the backend and the sound device, builds the engine,
// boots the game and runs the loop (paced at 30 frames a second with a window, as fast as
// it goes headless). The boot is handed in, so the tests can run the whole program on
// scenes of their own.
#include <functional>
#include <iosfwd>
#include <string>

#include "app/command_line.hpp"
#include "engine/engine.hpp"

namespace brunt::app {

// Registers the scenes and switches to the first one (the game's startGame).
using BootFunction = std::function<void(engine::Engine& engine, const std::string& startScene)>;

// Status: 0 done, 1 a failure of the platform (no window, an unwritable screenshot or
// trace), 2 bad input (usage, input script, unknown start scene).
int runProgram(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err);

// The backend the options ask for: a window, or headless the offscreen renderer when a
// screenshot is wanted and the null one otherwise (and for listing the scenes).
std::unique_ptr<engine::Backend> chooseBackend(const Options& options);

}  // namespace brunt::app
