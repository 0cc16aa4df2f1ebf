#pragma once
// A scene of the game, made for its registration by name. The file of each scene
// instantiates this for its class, in one line:
//
//   template std::unique_ptr<engine::Scene> newScene<ShopScene>(std::shared_ptr<Shared>);
//
// so the boot registers it in one line too without seeing the class:
//
//   scenes.registerScene("shop", newScene<ShopScene>(shared));
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

template <class S>
std::unique_ptr<engine::Scene> newScene(std::shared_ptr<Shared> shared);

}  // namespace brunt::game
