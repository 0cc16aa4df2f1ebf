#include "game/boot/boot.hpp"

#include "engine/log.hpp"
#include "game/boot/display_config.hpp"
#include "game/common/save_notice.hpp"
#include "game/data/game_data.hpp"

namespace brunt::game {

Shared& runBoot(engine::Engine& engine, const BootOptions& options,
                const std::function<void(const std::shared_ptr<Shared>&)>& registerScenes) {
  engine::log::info(std::string(kDisplayConfig.applicationName) + " " + std::string(kDisplayConfig.version));
  engine.setStatusBarHidden(true);                     // 1
  engine.scenes().setPurgeOnSceneChange(true);         // 2
  engine::Box& gameData = engine.store().open("gameData");  // 3: loaded, readied below
  // The scenes share these values and keep them alive as long as the engine keeps them.
  auto shared = std::make_shared<Shared>(Shared{engine, gameData});
  registerScenes(shared);
  const std::string first = options.startScene.empty() ? "logo" : options.startScene;
  if (!engine.scenes().has(first)) {
    // Asked for a scene this build does not have: the program refuses the start, and
    // nothing is written to the player's save on the way.
    engine::log::error("boot: no scene named '" + first + "'; the game data is left as it was");
    return *shared;
  }
  prepareGameData(gameData);
  shared->settings = readSettings(engine.settingsBox());
  watchSaves(engine, gameData);
  engine.scenes().gotoScene(first, {engine::Effect::None, 0});  // 4
  engine.input().setMultitouch(true);                           // 5
  if (shared->menuMusic == engine::kNoSound)                    // 6
    shared->menuMusic = engine.audio().loadStream("music/menu.mp3");
  return *shared;
}

}  // namespace brunt::game
