/*
 * Runs the tutorial as a scene, tying a run on the kTutorial course to the script of its lessons.
 * create() builds both, enter() hooks tutorialFrame to the run's frames, exit() unhooks it and
 * destroy() frees run and script. The free functions at the end register the scene and reach into
 * it while it is current.
 */
#include "game/gameplay/tutorial_scene.hpp"

#include <memory>

#include "game/gameplay/player_controller.hpp"
#include "game/gameplay/tutorial_script.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scene.hpp"

namespace brunt::game {

namespace {

class TutorialScene final : public engine::Scene {
 public:
  TutorialScene(engine::Engine& engine, Shared& shared) : engine_(engine), shared_(shared) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    script_ = std::make_unique<TutorialScript>();
    run_ = createRun(engine_, shared_, kTutorial, view, probes());
    // Comes after createRun because the panels and the arrow are built in the run's layers.
    buildTutorialScript(*run_, *script_);
    // Both buttons wait for their lessons.
    showJumpButton(*run_, false);
    showDashButton(*run_, false);
  }

  void enter() override {
    if (!run_) return;
    RunContext* run = run_.get();
    TutorialScript* script = script_.get();
    // The callback holds raw pointers, so it must be gone before destroy() frees the run and
    // script.
    listeners_ = enterRun(*run, [run, script] { tutorialFrame(*run, *script); });
    entered_ = true;
  }

  void exit() override {
    if (!run_) return;
    // Listeners are handed over only if enter() filled them; a scene left without being entered
    // passes null.
    exitRun(*run_, entered_ ? &listeners_ : nullptr);
    entered_ = false;
    if (script_) script_->arrow = nullptr;  // torn down with the view
  }

  void destroy() override {
    run_.reset();
    script_.reset();
  }

  RunContext* run() const { return run_.get(); }
  TutorialScript* script() const { return script_.get(); }

 private:
  engine::Engine& engine_;
  Shared& shared_;
  std::unique_ptr<RunContext> run_;
  std::unique_ptr<TutorialScript> script_;
  RunListeners listeners_;
  bool entered_ = false;
};

// The cast gives null when another scene, or none, is current.
TutorialScene* current(engine::Engine& engine) { return dynamic_cast<TutorialScene*>(engine.scenes().current()); }

}  // namespace

void registerTutorialScene(engine::Engine& engine, Shared& shared) {
  engine.scenes().registerScene("tutorial", std::make_unique<TutorialScene>(engine, shared));
}

RunContext* currentTutorialRun(engine::Engine& engine) {
  TutorialScene* scene = current(engine);
  return scene ? scene->run() : nullptr;
}

TutorialScript* currentTutorialScript(engine::Engine& engine) {
  TutorialScene* scene = current(engine);
  return scene ? scene->script() : nullptr;
}

}  // namespace brunt::game
