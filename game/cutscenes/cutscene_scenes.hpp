#pragma once
// The scenes of the cutscenes folder: the three newspaper sequences.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeStoryScene(std::shared_ptr<Shared> shared);      // "story"
std::unique_ptr<engine::Scene> makeEndingScene(std::shared_ptr<Shared> shared);     // "ending"
std::unique_ptr<engine::Scene> makeNewspaperScene(std::shared_ptr<Shared> shared);  // "newspaper"

}  // namespace brunt::game
