#pragma once
// The arcade: the cabinet menu and Duru'r'Azir.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeMinigameScene(std::shared_ptr<Shared> shared);  // "minigame"
std::unique_ptr<engine::Scene> makeWacknerdScene(std::shared_ptr<Shared> shared);  // "wacknerd"

}  // namespace brunt::game
