// The game's entry point: the shared values, every scene by name, and the boot.
//
// The shared values live as long as the scenes registered here (each holds them); the
// scenes live as long as the engine's scene manager.
#include "game/game.hpp"

#include "game/boot/boot.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/cutscenes/cutscene_scenes.hpp"
#include "game/gameplay/tutorial_scene.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/minigames/minigame_scenes.hpp"
#include "game/minigames/bruntfall_scene.hpp"

#if __has_include("game/run/run_scenes.hpp")
#include "game/run/run_scenes.hpp"
#define BRUNT_HAS_RUN_SCENES 1
#endif

namespace brunt::game {

namespace {

void registerAll(engine::Engine& engine, const std::shared_ptr<Shared>& shared) {
  auto& scenes = engine.scenes();
  scenes.registerScene("logo", makeLogoScene(shared));
  scenes.registerScene("title", makeTitleScene(shared));
  scenes.registerScene("loading", makeLoadingScene(shared));
  scenes.registerScene("restart", makeRestartScene(shared));
  scenes.registerScene("menu", makeMenuScene(shared));
  scenes.registerScene("carte", makeCarteScene(shared));
  scenes.registerScene("shop", makeShopScene(shared));
  scenes.registerScene("achievement", makeAchievementScene(shared));
  scenes.registerScene("minigame", makeMinigameScene(shared));
  scenes.registerScene("wacknerd", makeWacknerdScene(shared));
  scenes.registerScene("bruntfall", makeBruntFallScene(shared));
  scenes.registerScene("option", makeOptionScene(shared));
  scenes.registerScene("story", makeStoryScene(shared));
  scenes.registerScene("ending", makeEndingScene(shared));
  scenes.registerScene("newspaper", makeNewspaperScene(shared));
#ifdef BRUNT_HAS_RUN_SCENES
  registerRunScenes(engine, *shared);  // route66, montreal, paris, endless
#endif
  registerTutorialScene(engine, *shared);
}

}  // namespace

Shared& startGame(engine::Engine& engine, const BootOptions& options) {
  return runBoot(engine, options, [&engine](const std::shared_ptr<Shared>& shared) { registerAll(engine, shared); });
}

}  // namespace brunt::game
