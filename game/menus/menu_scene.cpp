// The main menu, the hub: the wall, the table, the wallet and five pictures, each named by
// the scene it opens. A target acts on touch-down only; a finger sliding onto it does
// nothing. The menu music that plays on channel 1 goes on playing.
#include <memory>

#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/menus/wallet_panel.hpp"

namespace brunt::game {

namespace {


struct Target {
  const char* scene;  // also the picture's name
  const char* file;
  float w, h, x, y;
};

// The map pinned on the wall, the options sign hanging from the top, the clock on the wall,
// the trophy and the computer on the table.
constexpr Target kTargets[] = {
    {"carte", "interface/menu/map.png", 150, 105, 125, 105},
    {"option", "interface/menu/optionsSign.png", 100, 70, 262, 55},
    {"minigame", "interface/menu/clock.png", 80, 80, 405, 95},
    {"achievement", "interface/menu/trophy.png", 70, 100, 215, 230},
    {"shop", "interface/menu/computer.png", 130, 105, 375, 228},
};

}  // namespace

class MenuScene : public SceneTemplate<> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    startVisit(view);
    applyVolume(*shared_);
    click_ = engine.audio().loadSound("sound/click.mp3");

    SceneBuilder place(engine, view);
    place.image("wall", "interface/menu/wall.png", 700, 384, {.x = screen.centerX(), .y = screen.centerY()});
    place.image("table", "interface/menu/table.png", 700, 110, {.x = screen.centerX(), .y = engine::kContentHeight - 55});
    makeWalletPanel(engine, view, shared_->gameData);

    for (const Target& t : kTargets) {
      auto* picture = place.image(t.scene, t.file, t.w, t.h, {.x = t.x, .y = t.y});
      const std::string scene = t.scene;
      picture->addTouchListener([this, scene](const engine::TouchEvent& e) {
        if (!live() || e.phase != engine::TouchPhase::Began) return false;
        goPage(scene);
        return true;
      });
    }
  }


 private:
  // One page a visit: live() refuses every touch once a switch is asked for.
  void goPage(const std::string& scene) {
    shared_->engine.audio().play(click_);
    v_->visit.leave(scene, {engine::Effect::SlideUp, kSlideToMenuMs});
  }

  engine::SoundHandle click_ = engine::kNoSound;
};

template std::unique_ptr<engine::Scene> newScene<MenuScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
