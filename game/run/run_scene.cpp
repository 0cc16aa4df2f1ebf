#include "game/run/run_scene.hpp"

#include "game/common/scene_support.hpp"
#include "game/data/progress.hpp"
#include "game/gameplay/gameplay.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_end.hpp"
#include "game/run/run_probes.hpp"
#include "game/run/run_scenes.hpp"
#include "game/run/run_setup.hpp"

namespace brunt::game {

RunScene::RunScene(engine::Engine& engine, Shared& shared, const CourseTable& course)
    : engine_(engine), shared_(shared), course_(course) {}

RunScene::~RunScene() = default;

void RunScene::create(engine::Group& view, const engine::SceneParams&) {
  ctx_ = std::make_unique<RunContext>(engine_, shared_, course_);
  ctx_->endGame = &endGame;
  ctx_->levelFinish = &levelFinish;
  setupRun(*ctx_, view);
  addRunProbes(probes(), *ctx_);
  addGameplayProbes(probes(), *ctx_);
}

void RunScene::enter() {
  if (!ctx_) return;
  RunContext& ctx = *ctx_;
  ctx.state.isPlaying = true;
  engine::Audio& audio = engine_.audio();
  ctx.sounds.music = audio.loadStream(course_.music);
  audio.playMusic(ctx.sounds.music);
  shared_.backgroundMusicChannel = ctx.sounds.music;
  listeners_ = addRunListeners(ctx);
  entered_ = true;
}

void RunScene::exit() {
  if (!ctx_) return;
  RunContext& ctx = *ctx_;
  if (entered_) removeRunListeners(ctx, listeners_);
  entered_ = false;
  // A dash still running must not end on a run that is gone.
  if (ctx.timer1) engine_.timers().cancel(ctx.timer1);
  ctx.timer1 = 0;

  // An item used in this run is gone; one bought and not used waits for the next run.
  Progress progress{shared_.gameData};
  if (!ctx.state.hasDynamite) progress.useUp(Item::Dynamite);
  if (!ctx.state.hasBoost) progress.useUp(Item::Boost);
  progress.save();

  // The sprites go first, which lets their sheets go; then the whole tree.
  auto drop = [](engine::DisplayObject* o) {
    if (o) o->removeSelf();
  };
  drop(ctx.hero.sprite);
  ctx.hero.sprite = nullptr;
  drop(ctx.hud.midWarning);
  drop(ctx.hud.endWarning);
  drop(ctx.hud.goalUnlock);
  drop(ctx.pools.explosionCar.view);
  drop(ctx.pools.bigCoin.view);
  drop(ctx.hud.speedMeter);
  drop(ctx.pools.rocket.view);
  for (auto& m : ctx.pools.money) drop(m.view);
  for (auto& p : ctx.pools.paff) drop(p.view);
  ctx.hud.midWarning = ctx.hud.endWarning = ctx.hud.goalUnlock = ctx.hud.speedMeter = nullptr;
  ctx.pools.explosionCar.view = nullptr;
  ctx.pools.bigCoin.view = nullptr;
  ctx.pools.rocket.view = nullptr;
  for (auto& m : ctx.pools.money) m.view = nullptr;
  for (auto& p : ctx.pools.paff) p.view = nullptr;

  if (ctx.view) tearDown(*ctx.view);
}

void RunScene::destroy() {
  // The view is gone; the run's values go with it.
  ctx_.reset();
}

void registerRunScenes(engine::Engine& engine, Shared& shared) {
  for (const CourseTable* course : kCourses)
    engine.scenes().registerScene(std::string(course->sceneName), std::make_unique<RunScene>(engine, shared, *course));
}

RunContext* currentRunContext(engine::Engine& engine) {
  auto* scene = dynamic_cast<RunScene*>(engine.scenes().current());
  return scene ? scene->context() : nullptr;
}

}  // namespace brunt::game
