#pragma once
// The free-fall arcade game BruntFall, the scene "bruntfall".
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeBruntFallScene(std::shared_ptr<Shared> shared);

}  // namespace brunt::game
