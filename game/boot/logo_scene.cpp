// The logo: a backdrop, the gear and the animated logo that plays once and holds its last
// frame; 2200 ms later the title fades in.
#include "engine/engine.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/scene_support.hpp"

namespace brunt::game {

namespace {

constexpr int kLogoTimeMs = 2200;
constexpr int kFadeToTitleMs = 150;

class LogoScene : public engine::Scene {
 public:
  explicit LogoScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    auto* back = display.newImage(view, "anim/backlogo.png", 675, 384);
    back->name = "backlogo";
    auto* gear = display.newImage(view, "anim/LogoANIMGear.png", 201, 86);
    gear->name = "gear";
    for (auto* o : {static_cast<engine::DisplayObject*>(back), static_cast<engine::DisplayObject*>(gear)}) {
      o->x = screen.centerX();
      o->y = screen.centerY();
    }
    SheetChoice sheet = loadSheet(engine, "anim/LogoANIM.png", 202, 39, 20, 402, 78);
    auto* logo = display.newSprite(view, {{sheet.sheet, 1, 20}}, {engine::Sequence{"play", 1, 20, 400, 1}});
    logo->name = "logoAnim";
    logo->x = screen.centerX();
    logo->y = screen.centerY();
    logo->xScale = logo->yScale = sheet.spriteScale;
    logo->setSequence("play");
    logo->play();
  }

  void enter() override {
    auto& engine = shared_->engine;
    engine.scenes().removeAll();
    timer_ = engine.timers().performWithDelay(kLogoTimeMs, [this] {
      timer_ = 0;
      shared_->engine.scenes().gotoScene("title", {engine::Effect::Fade, kFadeToTitleMs});
    });
  }

  void exit() override {
    // Left early (a test, a start scene): the timer must not pull the player back.
    if (timer_) shared_->engine.timers().cancel(timer_);
    timer_ = 0;
  }

 private:
  std::shared_ptr<Shared> shared_;
  engine::TimerId timer_ = 0;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLogoScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<LogoScene>(std::move(shared));
}

}  // namespace brunt::game
