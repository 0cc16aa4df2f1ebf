// The restart relay: re-enters the scene that was left after 600 ms with a 500 ms fade.
// That scene was purged on the way here, so it is built again from scratch: a retry
// inherits nothing from the run before.
#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/boot/relay_picture.hpp"
#include "game/common/scene_template.hpp"

namespace brunt::game {

namespace {

constexpr int kHoldMs = 600;
constexpr int kFadeMs = 500;

}  // namespace

class RestartScene : public SceneTemplate<> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& scenes = shared_->engine.scenes();
    startVisit(view);
    // The manager names this scene current while it builds it; the one left is before.
    replay_ = scenes.currentName() == "restart" ? scenes.previousName() : scenes.currentName();
    showRelayPicture(shared_->engine, view);
    probes().add("replay", [this] { return engine::ProbeValue(replay_); });
  }

  void entered() override {
    if (replay_.empty() || replay_ == "restart") {
      engine::log::error("restart: no scene to replay; going to the main menu");
      replay_ = "menu";
    }
    v_->visit.timers().add(kHoldMs, [this] { v_->visit.leave(replay_, {engine::Effect::Fade, kFadeMs}); });
  }

 private:
  std::string replay_;
};

template std::unique_ptr<engine::Scene> newScene<RestartScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
