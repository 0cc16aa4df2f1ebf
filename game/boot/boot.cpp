#include "game/boot/boot.hpp"

#include "engine/log.hpp"
#include "game/boot/display_config.hpp"
#include "game/data/game_data.hpp"

namespace brunt::game {

Shared& runBoot(engine::Engine& engine, const BootOptions& options,
                const std::function<void(const std::shared_ptr<Shared>&)>& registerScenes) {
  engine::log::info(std::string(kDisplayConfig.applicationName) + " " + std::string(kDisplayConfig.version));
  engine.setStatusBarHidden(true);                     // 1
  engine.scenes().setPurgeOnSceneChange(true);         // 2
  engine::Box& gameData = openGameData(engine.store());  // 3
  // The scenes share these values and keep them alive as long as the engine keeps them.
  auto shared = std::make_shared<Shared>(Shared{engine, gameData});
  registerScenes(shared);
  const std::string first = options.startScene.empty() ? "logo" : options.startScene;
  engine.scenes().gotoScene(first, {engine::Effect::None, 0});  // 4
  engine.input().setMultitouch(true);                           // 5
  if (shared->menuMusic == engine::kNoSound)                    // 6
    shared->menuMusic = engine.audio().loadStream("music/menu.mp3");
  return *shared;
}

}  // namespace brunt::game
