// The logo: a backdrop, the gear and the animated logo that plays once and holds its last
// frame; 2200 ms later the title fades in.
#include <memory>

#include "engine/engine.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_template.hpp"

namespace brunt::game {

namespace {

constexpr int kLogoTimeMs = 2200;
constexpr int kFadeToTitleMs = 150;

}  // namespace

class LogoScene : public SceneTemplate<> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    startVisit(view);
    const At centre{.x = screen.centerX(), .y = screen.centerY()};
    SceneBuilder place(engine, view);
    place.image("backlogo", "anim/backlogo.png", 675, 384, centre);
    place.image("gear", "anim/LogoANIMGear.png", 201, 86, centre);
    place.sprite("logoAnim", {"anim/LogoANIM.png", 202, 39, 20, "play", 400, 1, 402, 78}, centre)->play();
  }

  // Left early (a test, a start scene), the visit's end cancels the timer: it must not
  // pull the player back.
  void entered() override {
    shared_->engine.scenes().removeAll();
    v_->visit.timers().add(kLogoTimeMs, [this] { v_->visit.leave("title", {engine::Effect::Fade, kFadeToTitleMs}); });
  }
};

template std::unique_ptr<engine::Scene> newScene<LogoScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
