// Every pooled object moves with the road (runSpeed / 6 to the left per frame) until it
// leaves it; a few have motions of their own.
#include "game/run/obstacle_motion.hpp"

#include <algorithm>

#include "game/run/player_controller.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {
double roadStep(const RunContext& ctx) { return ctx.state.runSpeed / 6; }
// Nerds and cars: with the road in the cities, a little slower in the tutorial.
double obstacleStep(const RunContext& ctx) { return ctx.state.runSpeed / ctx.course.obstacleDivisor; }

void updateCar(RunContext& ctx, Car& c) {
  if (c.threw) {
    // Thrown away: up and to the right until it is above the screen, then the hero gets
    // up. A car wrecked in the same pass as the crash is already gone (parked far above),
    // so its release only lets the hero get up.
    c.x += 10;
    c.y -= 40;
    c.rotation += 5;
    if (c.y < -75) {
      c.threw = false;
      c.rotation = 0;
      park(c);
      getUp(ctx);
    } else {
      mirror(c);
    }
    return;
  }
  if (!c.isAlive) return;
  c.x -= obstacleStep(ctx);
  if (c.x < -450)
    park(c);
  else
    mirror(c);
}
}  // namespace

void updateNerds(RunContext& ctx) {
  const double v = ctx.state.runSpeed;
  for (Nerd& s : ctx.pools.nerds) {
    if (!s.isAlive) continue;
    if (s.isHit) {
      // A rammed nerd flies off faster than the road, up and spinning.
      s.x -= v / 4.8;
      s.y -= 15;
      s.rotation -= v / 15;
    } else {
      s.x -= obstacleStep(ctx);
    }
    if (s.x < ctx.course.nerdLeaveX)
      park(s);
    else
      mirror(s);
  }
}

void updateCars(RunContext& ctx) {
  const int n = std::min(ctx.course.cars, kMaxCars);
  for (int i = 0; i < n; ++i) updateCar(ctx, ctx.pools.cars[static_cast<size_t>(i)]);
}

void updateHoles(RunContext& ctx) {
  Pit& p = ctx.pools.pit;
  if (!p.isAlive) return;
  p.x -= roadStep(ctx);
  if (p.x < -300) p.isSkipped = true;  // past the hero: cars and signs may come again
  if (p.x < ctx.course.holeParkX)
    park(p);
  else
    mirror(p);
}

void updateSigns(RunContext& ctx) {
  Sign& s = ctx.pools.sign;
  if (!s.isAlive) return;
  s.x -= roadStep(ctx);
  s.postX = s.x;  // the post joins its board at the first step (Road 66 lays it at 900)
  if (s.x < -450)
    park(s);
  else
    mirror(s);
}

void updateWall(RunContext& ctx) {
  for (Wall* w : {&ctx.pools.wall, &ctx.pools.endWall}) {
    if (!w->isAlive) continue;
    w->x -= roadStep(ctx);
    mirror(*w);
  }
}

void updateCoin(RunContext& ctx) {
  BigCoin& c = ctx.pools.bigCoin;
  if (c.isAlive) {
    c.x -= roadStep(ctx);
    if (c.x < -1000) {
      c.isAlive = false;
      c.x = 1000;
    }
    mirror(c);
  }
  // The cool-down outlives the coin's pass: no new coin while it runs.
  if (c.isTaken) {
    c.cooldown -= 1;
    if (c.cooldown <= 0) {
      c.isTaken = false;
      c.cooldown = 0;
    }
  }
}

void updateRocket(RunContext& ctx) {
  if (!ctx.course.hasRocket) return;
  Rocket& r = ctx.pools.rocket;
  if (!r.isAlive) return;
  r.x -= 15;  // whatever the road's speed
  if (r.x < -1000) {
    r.isAlive = false;
    r.x = 1000;
  }
  mirror(r);
}

void updateFx(RunContext& ctx) {
  Explosion& e = ctx.pools.explosionCar;
  if (!e.isAlive) return;
  const double step = roadStep(ctx);
  e.x -= step;
  mirror(e.view, e.x, e.y);
  Debris& d = ctx.pools.debris;
  d.x -= step;
  mirror(d.view, d.x, d.y);
}

}  // namespace brunt::game
