// The main menu, the hub: the wall, the table, the wallet and five pictures, each named by
// the scene it opens. A target acts on touch-down only; a finger sliding onto it does
// nothing. The menu music that plays on channel 1 goes on playing.
#include <memory>

#include "engine/engine.hpp"
#include "game/common/scene_support.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/menus/wallet_panel.hpp"

namespace brunt::game {

namespace {

constexpr int kSlideMs = 200;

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

class MenuScene : public engine::Scene {
 public:
  explicit MenuScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    view_ = &view;
    live_ = false;
    applyVolume(*shared_);
    click_ = engine.audio().loadSound("sound/click.mp3");

    auto* wall = display.newImage(view, "interface/menu/wall.png", 700, 384);
    wall->name = "wall";
    wall->x = screen.centerX();
    wall->y = screen.centerY();
    auto* table = display.newImage(view, "interface/menu/table.png", 700, 110);
    table->name = "table";
    table->x = screen.centerX();
    table->y = engine::kContentHeight - 55;
    makeWalletPanel(engine, view, shared_->gameData);

    for (const Target& t : kTargets) {
      auto* picture = display.newImage(view, t.file, t.w, t.h);
      picture->name = t.scene;
      picture->x = t.x;
      picture->y = t.y;
      const std::string scene = t.scene;
      picture->addTouchListener([this, scene](const engine::TouchEvent& e) {
        if (!live_ || e.phase != engine::TouchPhase::Began) return false;
        goPage(scene);
        return true;
      });
    }
  }

  void enter() override { live_ = true; }

  void exit() override {
    live_ = false;
    if (view_) tearDown(*view_);
  }

  void destroy() override { view_ = nullptr; }

 private:
  void goPage(const std::string& scene) {
    shared_->engine.audio().play(click_);
    shared_->engine.scenes().gotoScene(scene, {engine::Effect::SlideUp, kSlideMs});
  }

  std::shared_ptr<Shared> shared_;
  engine::Group* view_ = nullptr;
  engine::SoundHandle click_ = engine::kNoSound;
  bool live_ = false;
};

}  // namespace

std::unique_ptr<engine::Scene> makeMenuScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<MenuScene>(std::move(shared));
}

}  // namespace brunt::game
