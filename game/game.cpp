// The game's entry point: the shared values, every scene by name, and the boot.
//
// The shared values live as long as the scenes registered here (each holds them); the
// scenes live as long as the engine's scene manager.
#include "game/game.hpp"

#include "game/boot/boot.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/new_scene.hpp"
#include "game/cutscenes/cutscene_scenes.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/minigames/minigame_scenes.hpp"
#include "game/run/run_scenes.hpp"
#include "game/run/tutorial_scene.hpp"

namespace brunt::game {

namespace {

void registerAll(engine::Engine& engine, const std::shared_ptr<Shared>& shared) {
  auto& scenes = engine.scenes();
  scenes.registerScene("logo", newScene<LogoScene>(shared));
  scenes.registerScene("title", newScene<TitleScene>(shared));
  scenes.registerScene("loading", newScene<LoadingScene>(shared));
  scenes.registerScene("restart", newScene<RestartScene>(shared));
  scenes.registerScene("menu", newScene<MenuScene>(shared));
  scenes.registerScene("carte", newScene<CarteScene>(shared));
  scenes.registerScene("shop", newScene<ShopScene>(shared));
  scenes.registerScene("achievement", newScene<AchievementScene>(shared));
  scenes.registerScene("minigame", newScene<MinigameScene>(shared));
  scenes.registerScene("wacknerd", newScene<WacknerdScene>(shared));
  scenes.registerScene("bruntfall", newScene<BruntFallScene>(shared));
  scenes.registerScene("option", newScene<OptionScene>(shared));
  scenes.registerScene("settings", newScene<SettingsScene>(shared));
  scenes.registerScene("story", makeSequenceScene(shared, storySequence()));
  scenes.registerScene("ending", makeSequenceScene(shared, endingSequence()));
  scenes.registerScene("newspaper", makeSequenceScene(shared, newspaperSequence()));
  registerRunScenes(engine, shared);  // route66, montreal, paris, endless
  registerTutorialScene(engine, shared);
}

}  // namespace

Shared& startGame(engine::Engine& engine, const BootOptions& options) {
  return runBoot(engine, options, [&engine](const std::shared_ptr<Shared>& shared) { registerAll(engine, shared); });
}

}  // namespace brunt::game
