// The restart relay: re-enters the scene that was left after 600 ms with a 500 ms fade.
// That scene was purged on the way here, so it is built again from scratch: a retry
// inherits nothing from the run before.
#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/boot/relay_picture.hpp"
#include "game/common/scene_visit.hpp"

namespace brunt::game {

namespace {

constexpr int kHoldMs = 600;
constexpr int kFadeMs = 500;

class RestartScene : public engine::Scene {
 public:
  explicit RestartScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& scenes = shared_->engine.scenes();
    visit_ = std::make_unique<SceneVisit>(shared_->engine, view);
    // The manager names this scene current while it builds it; the one left is before.
    replay_ = scenes.currentName() == "restart" ? scenes.previousName() : scenes.currentName();
    showRelayPicture(shared_->engine, view);
    probes().add("replay", [this] { return engine::ProbeValue(replay_); });
  }

  void enter() override {
    if (replay_.empty() || replay_ == "restart") {
      engine::log::error("restart: no scene to replay; going to the main menu");
      replay_ = "menu";
    }
    visit_->timers().add(kHoldMs, [this] { visit_->leave(replay_, {engine::Effect::Fade, kFadeMs}); });
  }

  void exit() override {
    if (visit_) visit_->end();
  }

  void destroy() override { visit_.reset(); }

 private:
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<SceneVisit> visit_;
  std::string replay_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeRestartScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<RestartScene>(std::move(shared));
}

}  // namespace brunt::game
