#include "game/run/run_scene.hpp"

#include "game/data/progress.hpp"
#include "game/run/frame_loop.hpp"
#include "game/run/gameplay.hpp"
#include "game/run/hud_mirror.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_end.hpp"
#include "game/run/run_input.hpp"
#include "game/run/run_probes.hpp"
#include "game/run/run_scenes.hpp"
#include "game/run/run_setup.hpp"

namespace brunt::game {

RunScene::RunScene(std::shared_ptr<Shared> shared, const CourseTable& course)
    : SceneTemplate(std::move(shared)), course_(course) {}

void RunScene::create(engine::Group& view, const engine::SceneParams&) {
  buildRun(view);
  // On the newspaper, Escape and the pad's east button leave as its Menu (or Next) does.
  setBackControls({"btExit", "btNext"});
}

RunContext& RunScene::buildRun(engine::Group& view) {
  RunContext& ctx = startVisit(view, course_);
  ctx.endGame = &endGame;
  ctx.levelFinish = &levelFinish;
  setupRun(ctx, view);
  addRunProbes(probes(), ctx);
  addGameplayProbes(probes(), ctx);
  return ctx;
}

void RunScene::entered() {
  RunContext& ctx = *v_;
  ctx.state.isPlaying = true;
  engine::Audio& audio = ctx.engine.audio();
  ctx.sounds.music = audio.loadStream(ctx.course.music);
  audio.playMusic(ctx.sounds.music);
  ctx.shared.backgroundMusicChannel = ctx.sounds.music;
  addRunListeners(ctx, [this] {
    frameStep();
    if (live()) mirrorHud(*v_);  // a step that left has nothing more to show
  });
}

void RunScene::frameStep() { update(*v_); }

void RunScene::exited() {
  RunContext& ctx = *v_;
  // An item used in this run is gone; one bought and not used waits for the next run. A
  // course that reads no upgrades had no items to use. The end of the run saved the rest:
  // with no item to take away there is nothing to write (a save waits for the disk, and
  // this is the frame of the tap on Retry).
  Progress progress{ctx.shared.gameData};
  bool usedUp = false;
  if (ctx.course.readsUpgrades) {
    if (!ctx.state.hasDynamite) usedUp |= progress.useUp(Item::Dynamite);
    if (!ctx.state.hasBoost) usedUp |= progress.useUp(Item::Boost);
  }
  if (usedUp) progress.save();
}

void registerRunScenes(engine::Engine& engine, const std::shared_ptr<Shared>& shared) {
  for (const CourseTable* course : kCourses)
    engine.scenes().registerScene(std::string(course->sceneName), std::make_unique<RunScene>(shared, *course));
}

RunContext* currentRunContext(engine::Engine& engine) {
  auto* scene = dynamic_cast<RunScene*>(engine.scenes().current());
  return scene ? scene->context() : nullptr;
}

}  // namespace brunt::game
