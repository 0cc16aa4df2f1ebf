// The road is a ring of 40 blocks: a block that has left on the left is put back at the
// front, counts half a meter, and brings the pending event onto the road.
#include "game/gameplay/course_generation.hpp"

#include <algorithm>

#include "game/gameplay/effects.hpp"
#include "game/gameplay/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

constexpr double kBlockGap = 37;  // blocks put back follow each other this far apart
constexpr double kRecycleX = -250;

void show(engine::DisplayObject* object) {
  if (object) object->alpha = 1;
}

void roll(RunContext& ctx) {
  RunState& s = ctx.state;
  s.check = ctx.engine.random().random(1, 100);
  const bool coinReady = ctx.pools.bigCoin.Compteur == 0;
  if (const auto e = eventForRoll(s.check, coinReady, ctx.course.hasRocket)) {
    s.eventCode = e->code;
    s.eventTimer = e->timer;
  }
}

void countDown(RunState& s) {
  if (s.eventTimer > 0 && s.eventCode != 11) {
    s.eventTimer -= 1;
    if (s.eventTimer == 0) s.eventCode = 0;
  }
}

bool eventPending(const RunState& s) { return s.eventCode > 0 && s.eventTimer > 0; }

void spawnNerd(RunContext& ctx, double place) {
  RunState& s = ctx.state;
  for (Spike& n : ctx.pools.spikes) {
    if (n.isAlive) continue;
    if (n.view) n.view->setFrame(1);  // standing
    n.isAlive = true;
    n.isHit = false;
    n.rotation = 0;
    n.y = s.groundY - 50 - ctx.engine.random().random(1, 30);
    n.x = place + 50;
    mirror(n);
    s.eventCode = 0;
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
  if (check >= 61 && check <= 71) return RolledEvent{12, 300};  // a nerd may wait 300 blocks for a slot
  if (check >= 79 && check <= 82) return RolledEvent{13, 1};
  if (check == 85) return RolledEvent{14, 1};
  if (check == 88 || check == 89) return RolledEvent{15, 1};
  if (check == 92 && coinReady) return RolledEvent{16, 1};
  if (check == 95 && coinReady && hasRocket) return RolledEvent{18, 1};
  return std::nullopt;
}

void spawnEvent(RunContext& ctx, double place) {
  switch (ctx.state.eventCode) {
    case 11: spawnWall(ctx, ctx.pools.wall, ctx.course.midWallLift); break;
    case 12: spawnNerd(ctx, place); break;
    case 13: spawnCar(ctx); break;
    case 14: spawnHole(ctx); break;
    case 15: spawnSign(ctx); break;
    case 16: spawnCoin(ctx); break;
    case 17: spawnWall(ctx, ctx.pools.endWall, 100); break;
    case 18: spawnRocket(ctx); break;
    default: break;
  }
}

void checkEvent(RunContext& ctx) {
  RunState& s = ctx.state;
  const bool midBroken = ctx.pools.wall.destroyed;
  countDown(s);
  // The middle wall: it holds every roll back until it is broken.
  if (s.distance > s.midPoint - 25 && !midBroken) {
    s.eventCode = 11;
    s.eventTimer = 1;
    show(ctx.hud.midWarning);
  }
  // Once the end wall is broken the road brakes on past the trigger: its warning and the
  // wall must not come back for the last blocks.
  if (ctx.course.hasEndWall && s.distance > s.courseLength - 30 && midBroken && !ctx.pools.endWall.destroyed) {
    s.eventCode = 17;
    s.eventTimer = 1;
    show(ctx.hud.endWarning);
  }
  if (!eventPending(s) &&
      (s.distance < s.midPoint - 50 || (midBroken && s.distance < s.courseLength - 60)))
    roll(ctx);
  if (s.eventCode > 0) runEvent(ctx);
}

void checkEventEndless(RunContext& ctx) {
  RunState& s = ctx.state;
  countDown(s);
  // A wall every 400 m: the mid point moves on as soon as its wall is called.
  if (s.distance > s.midPoint - 25) {
    show(ctx.hud.midWarning);
    s.eventCode = 11;
    s.eventTimer = 1;
    s.midPoint += 400;
  }
  if (!eventPending(s) && s.distance < s.midPoint - 50) roll(ctx);
  if (s.eventCode > 0) runEvent(ctx);
}

void runEvent(RunContext& ctx) {
  // Road height: kept as the hook it was; with both bounds at 375 the road stays flat.
  RunState& s = ctx.state;
  if (s.eventCode >= 1 && s.eventCode <= 5) s.groundY -= 40;
  if (s.eventCode >= 6 && s.eventCode <= 10) s.groundY += 40;
  s.groundY = std::clamp(s.groundY, std::min(s.groundHigh, s.groundLow), std::max(s.groundHigh, s.groundLow));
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
