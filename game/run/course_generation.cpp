// The road is a ring of 40 blocks: a block that has left on the left is put back at the
// front, counts half a meter, and brings the pending event onto the road.
#include "game/run/course_generation.hpp"

#include <algorithm>

#include "game/run/effects.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

constexpr double kBlockGap = 37;  // blocks put back follow each other this far apart
constexpr double kRecycleX = -250;

void roll(RunContext& ctx) {
  RunState& s = ctx.state;
  s.check = ctx.engine.random().random(1, 100);
  const bool coinReady = ctx.pools.bigCoin.cooldown == 0;
  if (const auto e = eventForRoll(s.check, coinReady, ctx.course.hasRocket)) {
    s.event = e->event;
    s.eventTimer = e->timer;
  }
}

void countDown(RunState& s) {
  if (s.eventTimer > 0 && s.event != RoadEvent::MiddleWall) {
    s.eventTimer -= 1;
    if (s.eventTimer == 0) s.event = RoadEvent::None;
  }
}

bool eventPending(const RunState& s) { return s.event != RoadEvent::None && s.eventTimer > 0; }

void spawnNerd(RunContext& ctx, double place) {
  RunState& s = ctx.state;
  for (Nerd& n : ctx.pools.nerds) {
    if (n.isAlive) continue;
    if (n.view) n.view->setFrame(1);  // standing
    n.isAlive = true;
    n.isHit = false;
    n.rotation = 0;
    n.y = s.groundY - 50 - ctx.engine.random().random(1, 30);
    n.x = place + 50;
    mirror(n);
    s.event = RoadEvent::None;
    return;
  }
  // All five on the road: the event keeps waiting.
}

// In the courses with real holes the hole decides what else may come out.
bool holeOutOfTheWay(const RunContext& ctx) {
  const Pit& p = ctx.pools.pit;
  return !p.isAlive || p.x < 100;
}

void spawnCar(RunContext& ctx) {
  Car& c = ctx.pools.car;
  const Pit& p = ctx.pools.pit;
  if (ctx.course.holeKills && !(holeOutOfTheWay(ctx) || p.isSkipped)) return;
  if (c.isAlive) return;
  c.model = ctx.engine.random().random(1, 2);
  if (c.view) c.view->setFrame(c.model);
  c.y = ctx.state.groundY - 50;
  c.x = ctx.course.carSpawnX;
  c.rotation = 0;
  c.isAlive = true;
  mirror(c);
}

void spawnHole(RunContext& ctx) {
  Pit& p = ctx.pools.pit;
  if (ctx.course.holeKills && ctx.pools.car.isAlive) return;
  if (p.isAlive) return;
  p.isAlive = true;
  p.isSkipped = false;
  p.y = ctx.state.groundY + 50;
  p.x = ctx.course.holeSpawnX;
  mirror(p);
}

void spawnSign(RunContext& ctx) {
  Sign& s = ctx.pools.sign;
  if (ctx.course.holeKills && !holeOutOfTheWay(ctx)) return;
  if (s.isAlive) return;
  s.x = 1200;
  s.postX = ctx.course.signPostSpawnX;  // Road 66 lays it at 900: it joins the board next step
  s.isAlive = true;
  mirror(s);
}

void spawnCoin(RunContext& ctx) {
  BigCoin& c = ctx.pools.bigCoin;
  if (c.isAlive) return;
  c.isAlive = true;
  c.x = 800;
  mirror(c);
}

// The walls come from wherever they wait; they are made alive and given their height at
// every block their event is pending.
void spawnWall(RunContext& ctx, Wall& w, double lift) {
  w.isAlive = true;
  w.y = ctx.state.groundY - lift;
  mirror(w);
}

void spawnRocket(RunContext& ctx) {
  Rocket& r = ctx.pools.rocket;
  if (!ctx.course.hasRocket || r.isAlive) return;
  r.isAlive = true;
  playSound(ctx, ctx.sounds.missile);
  r.x = 800;
  r.y = ctx.engine.random().random(1, 2) == 1 ? 300 : 140;  // low or high
  mirror(r);
}

}  // namespace

std::optional<RolledEvent> eventForRoll(int check, bool coinReady, bool hasRocket) {
  // A nerd may wait 300 blocks for a slot.
  if (check >= 61 && check <= 71) return RolledEvent{RoadEvent::Nerd, 300};
  if (check >= 79 && check <= 82) return RolledEvent{RoadEvent::Car, 1};
  if (check == 85) return RolledEvent{RoadEvent::Hole, 1};
  if (check == 88 || check == 89) return RolledEvent{RoadEvent::Sign, 1};
  if (check == 92 && coinReady) return RolledEvent{RoadEvent::BigCoin, 1};
  if (check == 95 && coinReady && hasRocket) return RolledEvent{RoadEvent::Rocket, 1};
  return std::nullopt;
}

void spawnEvent(RunContext& ctx, double place) {
  switch (ctx.state.event) {
    case RoadEvent::MiddleWall: spawnWall(ctx, ctx.pools.wall, ctx.course.midWallLift); break;
    case RoadEvent::Nerd: spawnNerd(ctx, place); break;
    case RoadEvent::Car: spawnCar(ctx); break;
    case RoadEvent::Hole: spawnHole(ctx); break;
    case RoadEvent::Sign: spawnSign(ctx); break;
    case RoadEvent::BigCoin: spawnCoin(ctx); break;
    case RoadEvent::EndWall: spawnWall(ctx, ctx.pools.endWall, 100); break;
    case RoadEvent::Rocket: spawnRocket(ctx); break;
    case RoadEvent::None:
    case RoadEvent::WallBroken: break;
  }
}

void checkEvent(RunContext& ctx) {
  RunState& s = ctx.state;
  const bool midBroken = ctx.pools.wall.destroyed;
  countDown(s);
  // The middle wall: it holds every roll back until it is broken.
  if (s.distance > s.midPoint - 25 && !midBroken) {
    s.event = RoadEvent::MiddleWall;
    s.eventTimer = 1;
    s.midWarningShown = true;
  }
  // Once the end wall is broken the road brakes on past the trigger: its warning and the
  // wall must not come back for the last blocks.
  if (ctx.course.hasEndWall && s.distance > s.courseLength - 30 && midBroken && !ctx.pools.endWall.destroyed) {
    s.event = RoadEvent::EndWall;
    s.eventTimer = 1;
    s.endWarningShown = true;
  }
  if (!eventPending(s) &&
      (s.distance < s.midPoint - 50 || (midBroken && s.distance < s.courseLength - 60)))
    roll(ctx);
}

void checkEventEndless(RunContext& ctx) {
  RunState& s = ctx.state;
  countDown(s);
  // A wall every 400 m: the mid point moves on as soon as its wall is called.
  if (s.distance > s.midPoint - 25) {
    s.midWarningShown = true;
    s.event = RoadEvent::MiddleWall;
    s.eventTimer = 1;
    s.midPoint += 400;
  }
  if (!eventPending(s) && s.distance < s.midPoint - 50) roll(ctx);
}

void updateBlocks(RunContext& ctx) {
  RunState& s = ctx.state;
  auto& blocks = ctx.pools.blocks;
  const double v = s.runSpeed;
  for (size_t i = 0; i < blocks.size(); ++i) {
    Block& b = blocks[i];
    // Block 40 has not moved yet in this frame, hence the - v at the seam.
    const double place = i > 0 ? blocks[i - 1].x + kBlockGap : blocks.back().x + kBlockGap - v;
    if (b.x < kRecycleX) {
      if (ctx.course.keepsScore) ctx.hero.score += 0.1;
      s.distance += 0.5;
      goalCheck(ctx, s.distance, s.meterGoalLeft);
      b.x = place;
      b.y = s.groundY;
      // A scripted course brings its objects itself: nothing random comes off the road.
      switch (ctx.course.events) {
        case EventSource::Scheduler:
          spawnEvent(ctx, place);
          checkEvent(ctx);
          break;
        case EventSource::Endless:
          spawnEvent(ctx, place);
          checkEventEndless(ctx);
          break;
        case EventSource::Script: break;
      }
    } else {
      b.x -= v / 6;
    }
    mirror(b);
  }
}

}  // namespace brunt::game
