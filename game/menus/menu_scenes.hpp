#pragma once
// The scenes of the menus folder built so far: the main menu and the world map.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeMenuScene(std::shared_ptr<Shared> shared);   // "menu"
std::unique_ptr<engine::Scene> makeCarteScene(std::shared_ptr<Shared> shared);  // "carte"

}  // namespace brunt::game
