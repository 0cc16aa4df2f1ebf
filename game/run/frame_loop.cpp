#include "game/run/frame_loop.hpp"

#include "game/run/gameplay.hpp"
#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_end.hpp"
#include "game/run/scenery.hpp"

namespace brunt::game {

bool inPlayingPhase(const RunContext& ctx) {
  return ctx.state.isPlaying && !ctx.state.isDead && !ctx.state.runOver && !ctx.pools.endWall.destroyed;
}

void drainLife(RunContext& ctx) {
  RunState& st = ctx.state;
  Hero& hero = ctx.hero;
  // A stunned hero neither loses life to the drain nor is cut back to his cap.
  if (hero.state != HeroState::Stun) {
    if (hero.life > st.maxLife) hero.life = st.maxLife;
    hero.life -= ctx.course.lifeDrain;
    sizeLifeBar(ctx);
  }
  if (hero.life > 0) return;
  if (!ctx.course.canDie) {
    st.runOver = true;
    return;
  }
  st.isDead = true;
  if (hero.state != HeroState::Stun && hero.accel < 1 && hero.sprite) playSequence(*hero.sprite, "mort");
}

void clampEnergy(RunContext& ctx) {
  Hero& hero = ctx.hero;
  if (hero.energy > ctx.state.maxEnergy) hero.energy = ctx.state.maxEnergy;
  if (hero.energy <= 0) hero.energy = kMinEnergy;
  sizeDashBar(ctx);
}

bool inDyingPhase(const RunContext& ctx) {
  return ctx.state.isDead && ctx.state.deathCountdown > 0 && !ctx.pools.endWall.destroyed;
}

bool inAfterWallPhase(const RunContext& ctx) { return ctx.pools.endWall.destroyed && !ctx.state.isFinished; }

namespace {

void playingFrame(RunContext& ctx) {
  RunState& st = ctx.state;
  Hero& hero = ctx.hero;

  st.trackDistance = st.distance;
  // During a dash `speed` holds the speed the dash will return to.
  if (hero.state != HeroState::Ram) hero.speed = st.runSpeed;

  updateBackgrounds(ctx);
  updateSpeed(ctx);
  updatePlayer(ctx);
  updateBlocks(ctx);
  updateNerds(ctx);
  updateCars(ctx);
  updateHoles(ctx);
  updateWall(ctx);
  checkCollisions(ctx);
  updateFx(ctx);
  updateSigns(ctx);
  updateCoin(ctx);
  if (ctx.course.hasRocket) updateRocket(ctx);

  drainLife(ctx);
  clampEnergy(ctx);
  showCounters(ctx);
}

void dyingFrame(RunContext& ctx) {
  RunState& st = ctx.state;
  updateNerds(ctx);
  updateCars(ctx);
  updatePlayer(ctx);
  if (ctx.course.hasRocket) updateRocket(ctx);
  st.runSpeed = 0;
  checkCollisions(ctx);
  st.deathCountdown -= kDeathStep;
  if (st.deathCountdown <= 0) {
    st.deathCountdown = 0;
    endGame(ctx);
  }
}

void afterWallFrame(RunContext& ctx) {
  RunState& st = ctx.state;
  updatePlayer(ctx);
  checkCollisions(ctx);
  updateBackgrounds(ctx);
  if (ctx.course.hasRocket) updateRocket(ctx);  // only Paris has both a rocket and an end wall
  updateSpeed(ctx);
  updateBlocks(ctx);
  updateFx(ctx);
  if (st.runSpeed > 0) {
    st.runSpeed -= kBrake;
  } else {
    st.runSpeed = 0;
    levelFinish(ctx);
  }
}

}  // namespace

void update(RunContext& ctx) {
  // Tested one after the other: the frame of death runs the playing and the dying step.
  if (inPlayingPhase(ctx)) playingFrame(ctx);
  if (inDyingPhase(ctx)) dyingFrame(ctx);
  if (inAfterWallPhase(ctx)) afterWallFrame(ctx);
}

void moveCamera(RunContext& ctx) {
  // A fall into a hole and the broken end wall both leave the view where it is.
  if (ctx.hero.fall || ctx.pools.endWall.destroyed) return;
  ctx.world->y = static_cast<float>(-ctx.hero.y + 250);
}

}  // namespace brunt::game
