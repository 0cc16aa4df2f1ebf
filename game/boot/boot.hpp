#pragma once
// The boot steps, in their order: hide the status bar, purge the scene left after every
// switch, open the game data box (defaults, one save), switch to the first scene with no
// transition, turn on multitouch, load the menu music once for the whole program.
#include <functional>
#include <memory>

#include "game/game.hpp"

namespace brunt::game {

// `registerScenes` runs once the box is loaded and before it is readied and saved: a start
// scene that is not registered then stops the boot with nothing written (the program
// refuses such a start). A failed save later shows a notice (watchSaves).
Shared& runBoot(engine::Engine& engine, const BootOptions& options,
                const std::function<void(const std::shared_ptr<Shared>&)>& registerScenes);

}  // namespace brunt::game
