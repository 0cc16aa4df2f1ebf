#include "game/run/run_setup.hpp"

#include <string>

#include "game/common/scene_support.hpp"
#include "game/run/gameplay.hpp"
#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/results_panel.hpp"
#include "game/run/run_context.hpp"
#include "game/run/scenery.hpp"
#include "game/run/upgrades.hpp"

namespace brunt::game {

namespace {

engine::Group* namedGroup(engine::Display& display, engine::Group& parent, const char* name) {
  engine::Group* g = display.newGroup(parent);
  g->name = name;
  return g;
}

// Moves an object to the top of a layer; a pool the course does not have is skipped.
void stack(engine::Group& layer, engine::DisplayObject* object) {
  if (object) layer.insert(object);
}

void fillLayers(RunContext& ctx) {
  Pools& p = ctx.pools;
  Scenery& s = ctx.scenery;
  engine::Group& back = *ctx.backLayer;
  engine::Group& front = *ctx.frontLayer;
  const bool road66 = ctx.course.id == CourseId::Road66;

  auto stackRings = [&](RingLayer layer) {
    for (size_t r = 0; r < s.ringCount; ++r)
      if (s.rings[r].look->layer == layer)
        for (engine::Image* t : s.rings[r].shown()) stack(back, t);
  };
  stackRings(RingLayer::BehindRoad);
  if (road66) {
    stack(back, p.sign.post);
    stack(back, p.blockGroup);
    stack(back, p.debris.view);
  } else {
    stack(back, p.blockGroup);
    stackRings(RingLayer::OverRoad);
    stack(back, p.debris.view);
    stack(back, p.pit.backHole);
    stack(back, p.sign.post);
  }
  stack(back, p.moneyGroup);
  stack(back, p.bigCoin.view);

  stack(front, p.panneauGroup);
  stack(front, p.nerdGroup);
  stack(front, p.carGroup);
  stack(front, p.wall.view);
  stack(front, p.endWall.view);
  if (!road66) stack(front, p.holeGroup);
  stack(front, p.paffs);
  if (ctx.course.hasRocket) stack(front, p.rocket.view);

  engine::Group& world = *ctx.world;
  stack(world, ctx.backLayer);
  if (road66) stack(world, p.holeGroup);
  stack(world, ctx.hero.sprite);
  stack(world, ctx.frontLayer);
  stack(world, ctx.heroBox);
  stack(world, p.explosionCar.view);
}

}  // namespace

void loadRunSounds(RunContext& ctx) {
  engine::Audio& audio = ctx.engine.audio();
  RunSounds& s = ctx.sounds;
  if (ctx.course.events == EventSource::Script) {
    // A scripted course loads what its rules play: its ramming sounds, the box, the bump
    // and the dash. Its jump is silent and its buttons do not click.
    const int first = ctx.course.nerdHitFirst, last = first + ctx.course.nerdHitSounds - 1;
    if (first <= 1 && last >= 1) s.hit01 = audio.loadSound("sound/hit_01.mp3");
    if (first <= 2 && last >= 2) s.hit02 = audio.loadSound("sound/hit_02.mp3");
    if (first <= 3 && last >= 3) s.hit03 = audio.loadSound("sound/hit_03.mp3");
    s.hitCar = audio.loadSound("sound/hit_car01.mp3");
    s.hitFail = audio.loadSound("sound/hit_fail.mp3");
    s.dash = audio.loadSound("sound/dash_mixdown.mp3");
    return;
  }
  s.hit01 = audio.loadSound("sound/hit_01.mp3");
  s.hit02 = audio.loadSound("sound/hit_02.mp3");
  s.hit03 = audio.loadSound("sound/hit_03.mp3");
  s.boom = audio.loadSound("sound/boom_2.mp3");
  s.boomFin = audio.loadSound("sound/boomFin_2.mp3");
  s.hitFail = audio.loadSound("sound/hit_fail.mp3");
  s.pancarte = audio.loadSound("sound/pancarte.mp3");
  s.dash = audio.loadSound("sound/dash_mixdown.mp3");
  s.jump = audio.loadSound("sound/jump1.mp3");
  s.swoosh = audio.loadSound("sound/swoosh.mp3");
  s.kekling = audio.loadSound("sound/kekling.mp3");
  s.complete = audio.loadSound("sound/complete.mp3");
  s.click = audio.loadSound("sound/click.mp3");
  if (ctx.course.hasRocket) s.missile = audio.loadSound("sound/missile.mp3");
  s.wall = ctx.course.wallSound == "sound/boom_2.mp3" ? s.boom : s.boomFin;
}

void applyRunValues(RunContext& ctx, const Progress& progress) {
  const CourseTable& c = ctx.course;
  RunState& st = ctx.state;
  Hero& hero = ctx.hero;
  if (c.readsUpgrades) {
    applyUpgrades(progress, c, st, hero);
    st.lifeFrame = std::to_string(st.levels.lifeLimit);
    st.dashFrame = std::to_string(st.levels.dashLimit);
    st.lifeFrameWidth = st.maxLife;
    st.dashFrameWidth = st.maxEnergy;
    return;
  }
  const RunValues& v = c.fixed;
  st.maxSpeed = v.maxSpeed;
  st.maxLife = v.maxLife;
  st.maxEnergy = v.maxEnergy;
  st.cashFactor = 0;
  st.startSpeed = v.startSpeed;
  st.hitSpeed = v.hitSpeed;
  st.runSpeed = v.startSpeed;
  hero.life = v.life;
  hero.energy = v.energy;
  st.lifeFrame = std::string(v.lifeFrame);
  st.dashFrame = std::string(v.dashFrame);
  st.lifeFrameWidth = v.lifeFrameWidth;
  st.dashFrameWidth = v.dashFrameWidth;
}

void setupRun(RunContext& ctx, engine::Group& view) {
  engine::Display& display = ctx.engine.display();
  const CourseTable& c = ctx.course;
  RunState& st = ctx.state;

  // 1. The empty groups.
  ctx.view = &view;
  ctx.world = namedGroup(display, view, "world");
  ctx.backLayer = namedGroup(display, *ctx.world, "backLayer");
  ctx.frontLayer = namedGroup(display, *ctx.world, "frontLayer");
  ctx.hudLayer = namedGroup(display, view, "hudLayer");

  // 2. Start values of this course.
  st.courseLength = c.courseLength;
  st.midPoint = c.midPoint;

  // 3.-5. Upgrades, items, goals left.
  const Progress progress{ctx.shared.gameData};
  applyRunValues(ctx, progress);
  // A course with fixed values has no items; one that counts nothing has no goals.
  if (c.readsUpgrades) readItems(progress, st);
  if (c.countsRun) computeGoalsLeft(progress, st);

  // 7. Scenery (the flag of step 6 is placed with the HUD's track).
  buildScenery(ctx);

  // 8. Sound.
  applyVolume(ctx.shared);
  loadRunSounds(ctx);

  // 9. The pooled course objects.
  createPools(ctx);

  // 10. The hero and his hit box.
  ctx.hero.sprite = createHeroSprite(ctx.engine, *ctx.world, c.hero);
  ctx.hero.x = ctx.hero.sprite->x;
  ctx.hero.y = ctx.hero.sprite->y;
  ctx.heroBox = display.newRect(*ctx.world, 110, static_cast<float>(ctx.hero.y), 50, 100);
  ctx.heroBox->name = "heroBox";
  ctx.heroBox->isVisible = false;

  // 11. Layers.
  fillLayers(ctx);

  // 12. HUD and results.
  buildHud(ctx);
  buildResultsPanel(ctx);

  // 13. The view from bottom to top, and the camera on the hero.
  stack(view, ctx.scenery.sky);
  stack(view, ctx.world);
  stack(view, ctx.panel.group);
  stack(view, ctx.hudLayer);
  stack(view, ctx.pools.boomFlash.view);
  ctx.world->y = static_cast<float>(-ctx.hero.y + 250);
}

}  // namespace brunt::game
