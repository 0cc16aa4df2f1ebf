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

std::unique_ptr<RunContext> createRun(engine::Engine& engine, Shared& shared, const CourseTable& course,
                                      engine::Group& view, engine::ProbeSet& probes) {
  auto ctx = std::make_unique<RunContext>(engine, shared, course);
  ctx->endGame = &endGame;
  ctx->levelFinish = &levelFinish;
  setupRun(*ctx, view);
  addRunProbes(probes, *ctx);
  addGameplayProbes(probes, *ctx);
  return ctx;
}

RunListeners enterRun(RunContext& ctx, std::function<void()> frameStep) {
  ctx.state.isPlaying = true;
  engine::Audio& audio = ctx.engine.audio();
  ctx.sounds.music = audio.loadStream(ctx.course.music);
  audio.playMusic(ctx.sounds.music);
  ctx.shared.backgroundMusicChannel = ctx.sounds.music;
  return addRunListeners(ctx, std::move(frameStep));
}

void exitRun(RunContext& ctx, RunListeners* listeners) {
  if (listeners) removeRunListeners(ctx, *listeners);
  // A dash still running must not end on a run that is gone.
  if (ctx.timer1) ctx.engine.timers().cancel(ctx.timer1);
  ctx.timer1 = 0;

  // An item used in this run is gone; one bought and not used waits for the next run. A
  // course that reads no upgrades had no items to use.
  Progress progress{ctx.shared.gameData};
  if (ctx.course.readsUpgrades) {
    if (!ctx.state.hasDynamite) progress.useUp(Item::Dynamite);
    if (!ctx.state.hasBoost) progress.useUp(Item::Boost);
  }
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

void RunScene::create(engine::Group& view, const engine::SceneParams&) {
  ctx_ = createRun(engine_, shared_, course_, view, probes());
  // On the newspaper, Escape and the pad's east button leave as its Menu (or Next) does.
  setBackControls({"btExit", "btNext"});
}

void RunScene::enter() {
  if (!ctx_) return;
  listeners_ = enterRun(*ctx_);
  entered_ = true;
}

void RunScene::exit() {
  if (!ctx_) return;
  exitRun(*ctx_, entered_ ? &listeners_ : nullptr);
  entered_ = false;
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
