// The scene "bruntfall": one FallGame per visit, its music and listeners from the enter
// on, and everything it made gone at the exit. The outline set of the falling things is
// built once, with the scene module.
#include "game/minigames/bruntfall_scene.hpp"

#include <memory>
#include <optional>

#include "engine/log.hpp"
#include "game/common/scene_support.hpp"
#include "game/minigames/bruntfall_game.hpp"
#include "game/minigames/outline_set.hpp"

namespace brunt::game {

namespace {

engine::ProbeValue number(double v) { return engine::ProbeValue(v); }

}  // namespace

class BruntFallScene : public SceneTemplate<FallGame> {
 public:
  explicit BruntFallScene(std::shared_ptr<Shared> shared) : SceneTemplate(std::move(shared)) {
    OutlineResult r = physicsData("8bitShape", 1);
    if (r.ok())
      outlines_ = std::move(r.set);
    else
      engine::log::error("bruntfall: " + r.error);
  }

  void create(engine::Group& view, const engine::SceneParams&) override {
    startVisit(view);
    applyVolume(*shared_);
    buildFallGame(*v_, outlines_ ? &*outlines_ : nullptr);
    addProbes();
  }

  void entered() override {
    FallGame& g = *v_;
    stopMenuMusic(*shared_);
    // A new game starts its tune from the top, also after a replay stopped it midway.
    g.engine.audio().rewind(g.sounds.music);
    g.engine.audio().playMusic(g.sounds.music);
    shared_->backgroundMusicChannel = g.sounds.music;
    attachControls(g);
    FallGame* game = &g;
    g.visit.everyFrame([game] { update(*game); });
    // The mouse cursor keeps out of the way while the hero falls; paused or over, it shows.
    g.visit.everyFrame([this, game] { setHidesCursor(game->isRunning && !game->isOver); });
  }

  // The visit's end then takes the timers, the tick, the listeners and the view.
  void exited() override {
    FallGame& g = *v_;
    detachControls(g);
    g.alphaTimer = 0;
    g.world.reset();  // off the engine's ticks, every body gone
    // The hero and the goal animation go first, and their sheets with them.
    if (g.player) g.player->removeSelf();
    if (g.goalUnlock) g.goalUnlock->removeSelf();
    g.player = nullptr;
    g.goalUnlock = nullptr;
    g.heroSheet.reset();
  }

  FallGame* game() const { return v_.get(); }

 private:
  void addProbes() {
    FallGame* g = v_.get();
    auto& p = probes();
    p.add("player.life", [g] { return number(g->life); });
    p.add("player.score", [g] { return number(g->score); });
    p.add("player.vy", [g] { return number(g->world ? heroVy(*g) : 0); });
    p.add("moveStep", [g] { return number(g->moveStep); });
    p.add("jumps", [g] { return number(g->jumps); });
    p.add("fallEvent", [g] { return number(g->fallEvent); });
    p.add("isRunning", [g] { return engine::ProbeValue(g->isRunning); });
    p.add("scoreAchievement", [g] { return engine::ProbeValue(g->scoreAchievement); });
    for (ObstaclePool* pool : {&g->screenPool, &g->carPool, &g->nerdPool}) {
      for (size_t i = 0; i < pool->items.size(); ++i) {
        p.add(pool->items[i].name + ".isAlive", [pool, i] { return engine::ProbeValue(pool->items[i].isAlive); });
        p.add(pool->items[i].name + ".isHit", [pool, i] { return engine::ProbeValue(pool->items[i].isHit); });
      }
    }
    for (Pickup* pickup : {&g->coin, &g->heart}) {
      p.add(pickup->name + ".isAlive", [pickup] { return engine::ProbeValue(pickup->isAlive); });
      p.add(pickup->name + ".isGet", [pickup] { return engine::ProbeValue(pickup->taken); });
    }
  }

  std::optional<OutlineSet> outlines_;
};

FallGame* fallGameOf(engine::Scene* scene) {
  auto* fall = dynamic_cast<BruntFallScene*>(scene);
  return fall ? fall->game() : nullptr;
}

template std::unique_ptr<engine::Scene> newScene<BruntFallScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
