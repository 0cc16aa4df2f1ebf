#include "game/run/tutorial_scene.hpp"

#include <memory>

#include "game/run/hud_mirror.hpp"
#include "game/run/player_controller.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scene.hpp"
#include "game/run/tutorial_script.hpp"

namespace brunt::game {

namespace {

// The run on the tutorial's course, with its scripted lessons as the frame step.
class TutorialScene final : public RunScene {
 public:
  explicit TutorialScene(std::shared_ptr<Shared> shared) : RunScene(std::move(shared), kTutorial) {}

  // Its newspaper has no back control: Escape leaves nothing there.
  void create(engine::Group& view, const engine::SceneParams&) override {
    script_ = std::make_unique<TutorialScript>();
    buildRun(view);
    buildTutorialScript(*v_, *script_);
    // Both buttons wait for their lessons.
    showJumpButton(*v_, false);
    showDashButton(*v_, false);
    mirrorHud(*v_);  // hidden already while the scene fades in
  }

  void exited() override {
    RunScene::exited();
    if (script_) script_->arrow = nullptr;  // torn down with the view
  }

  TutorialScript* script() const { return script_.get(); }

 protected:
  void frameStep() override { tutorialFrame(*v_, *script_); }

 private:
  std::unique_ptr<TutorialScript> script_;
};

TutorialScene* current(engine::Engine& engine) { return dynamic_cast<TutorialScene*>(engine.scenes().current()); }

}  // namespace

void registerTutorialScene(engine::Engine& engine, const std::shared_ptr<Shared>& shared) {
  engine.scenes().registerScene("tutorial", std::make_unique<TutorialScene>(shared));
}

RunContext* currentTutorialRun(engine::Engine& engine) {
  TutorialScene* scene = current(engine);
  return scene ? scene->context() : nullptr;
}

TutorialScript* currentTutorialScript(engine::Engine& engine) {
  TutorialScene* scene = current(engine);
  return scene ? scene->script() : nullptr;
}

}  // namespace brunt::game
