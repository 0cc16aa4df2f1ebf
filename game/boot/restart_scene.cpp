// The restart relay: re-enters the scene that was left after 600 ms with a 500 ms fade.
// That scene was purged on the way here, so it is built again from scratch: a retry
// inherits nothing from the run before.
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/boot/relay_picture.hpp"

namespace brunt::game {

namespace {

constexpr int kHoldMs = 600;
constexpr int kFadeMs = 500;

class RestartScene : public engine::Scene {
 public:
  explicit RestartScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& scenes = shared_->engine.scenes();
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
    timer_ = shared_->engine.timers().performWithDelay(kHoldMs, [this] {
      timer_ = 0;
      shared_->engine.scenes().gotoScene(replay_, {engine::Effect::Fade, kFadeMs});
    });
  }

  // The purge frees the view.
  void exit() override {
    if (timer_) shared_->engine.timers().cancel(timer_);
    timer_ = 0;
  }

 private:
  std::shared_ptr<Shared> shared_;
  std::string replay_;
  engine::TimerId timer_ = 0;
};

}  // namespace

std::unique_ptr<engine::Scene> makeRestartScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<RestartScene>(std::move(shared));
}

}  // namespace brunt::game
