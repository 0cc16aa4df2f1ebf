#pragma once
// The scenes of the boot folder: the two opening screens and the two relays.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"

namespace brunt::game {

std::unique_ptr<engine::Scene> makeLogoScene(std::shared_ptr<Shared> shared);     // "logo"
std::unique_ptr<engine::Scene> makeTitleScene(std::shared_ptr<Shared> shared);    // "title"
std::unique_ptr<engine::Scene> makeLoadingScene(std::shared_ptr<Shared> shared);  // "loading"
std::unique_ptr<engine::Scene> makeRestartScene(std::shared_ptr<Shared> shared);  // "restart"

}  // namespace brunt::game
