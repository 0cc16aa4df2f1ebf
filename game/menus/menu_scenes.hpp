#pragma once
// The scenes of the menus folder: the main menu, the world map, the shop, the
// achievements screen and the options.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeMenuScene(std::shared_ptr<Shared> shared);   // "menu"
std::unique_ptr<engine::Scene> makeCarteScene(std::shared_ptr<Shared> shared);  // "carte"
std::unique_ptr<engine::Scene> makeShopScene(std::shared_ptr<Shared> shared);   // "shop"
std::unique_ptr<engine::Scene> makeAchievementScene(std::shared_ptr<Shared> shared);  // "achievement"
std::unique_ptr<engine::Scene> makeOptionScene(std::shared_ptr<Shared> shared);  // "option"

}  // namespace brunt::game
