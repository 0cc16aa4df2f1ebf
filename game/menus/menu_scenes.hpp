#pragma once
// The scenes of the menus folder: the main menu, the world map, the shop and the
// achievements screen.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeMenuScene(std::shared_ptr<Shared> shared);   // "menu"
std::unique_ptr<engine::Scene> makeCarteScene(std::shared_ptr<Shared> shared);  // "carte"
std::unique_ptr<engine::Scene> makeShopScene(std::shared_ptr<Shared> shared);   // "shop"
std::unique_ptr<engine::Scene> makeAchievementScene(std::shared_ptr<Shared> shared);  // "achievement"

}  // namespace brunt::game
