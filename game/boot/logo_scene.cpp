// The logo: a backdrop, the gear and the animated logo that plays once and holds its last
// frame; 2200 ms later the title fades in.
#include <memory>

#include "engine/engine.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_visit.hpp"

namespace brunt::game {

namespace {

constexpr int kLogoTimeMs = 2200;
constexpr int kFadeToTitleMs = 150;

class LogoScene : public engine::Scene {
 public:
  explicit LogoScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    visit_ = std::make_unique<SceneVisit>(engine, view);
    const At centre{.x = screen.centerX(), .y = screen.centerY()};
    SceneBuilder place(engine, view);
    place.image("backlogo", "anim/backlogo.png", 675, 384, centre);
    place.image("gear", "anim/LogoANIMGear.png", 201, 86, centre);
    place.sprite("logoAnim", {"anim/LogoANIM.png", 202, 39, 20, "play", 400, 1, 402, 78}, centre)->play();
  }

  void enter() override {
    shared_->engine.scenes().removeAll();
    visit_->timers().add(kLogoTimeMs, [this] { visit_->leave("title", {engine::Effect::Fade, kFadeToTitleMs}); });
  }

  // Left early (a test, a start scene): the timer must not pull the player back.
  void exit() override {
    if (visit_) visit_->end();
  }

  void destroy() override { visit_.reset(); }

 private:
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<SceneVisit> visit_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLogoScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<LogoScene>(std::move(shared));
}

}  // namespace brunt::game
