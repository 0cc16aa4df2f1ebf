// The collision rules, applied in this order every time they run: they compare the hit
// box's centre (bx, by) = (110, hero y) with fixed offsets from each object's centre; only
// the coin, the rocket and the sign clearance test rectangles.
#include "game/run/collisions.hpp"

#include <algorithm>
#include <span>

#include "game/run/effects.hpp"
#include "game/run/hero_sprite.hpp"
#include "game/run/hud.hpp"
#include "game/run/player_controller.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

constexpr double kBoxX = 110;  // the hit box's centre, 10 ahead of the hero
constexpr double kBoxW = 50, kBoxH = 100;
constexpr double kCoinSize = 51;
constexpr double kRocketW = 115, kRocketH = 45;
constexpr double kSignW = 106, kSignH = 304;
constexpr double kRimW = 178, kRimH = 46;
constexpr double kFallY = 1200;  // where a drop into a hole takes the hero, in 10 ms

HitBox heroBox(const RunContext& ctx) { return {kBoxX, ctx.hero.y, kBoxW, kBoxH}; }
HitBox carBox(const Car& c) { return {c.x, c.y, kCarWidth, kCarHeight}; }

constexpr float kHitRumble = 0.9f;
constexpr int kHitRumbleMs = 300;

void hurt(RunContext& ctx, double amount) {
  ctx.hero.life -= amount;
  sizeLifeBar(ctx);  // a crash shows on the bar at once
  feel(ctx, kHitRumble, kHitRumbleMs);  // and in the hands
}

std::span<Car> cars(RunContext& ctx) {
  return std::span<Car>(ctx.pools.cars).first(static_cast<size_t>(std::clamp(ctx.course.cars, 0, kMaxCars)));
}

bool near(double x, double nerdX) { return x - 225 < nerdX - 40 && x + 225 > nerdX + 40; }

// 2. Nerds are kept off a car, and in the real-hole courses off a hole, within 185 units.
void nerdClearance(RunContext& ctx) {
  const Pit& pit = ctx.pools.pit;
  const bool byHole = ctx.course.clearanceByHole && pit.isAlive;
  for (Nerd& s : ctx.pools.nerds) {
    if (!s.isAlive) continue;
    bool nearCar = false;
    for (const Car& car : cars(ctx)) nearCar = nearCar || (car.isAlive && !car.threw && near(car.x, s.x));
    if (nearCar || (byHole && near(pit.x, s.x))) park(s);
  }
}

// 3. The big coin, caught in mid-jump.
void bigCoinRule(RunContext& ctx) {
  BigCoin& c = ctx.pools.bigCoin;
  if (!c.isAlive || !hitTestObjects({c.x, c.y, kCoinSize, kCoinSize}, heroBox(ctx))) return;
  if (ctx.course.paysMoney)
    ctx.hero.money += 20;
  else
    ctx.hero.score += 100;
  c.isAlive = false;
  c.x = 1000;
  mirror(c);
  c.cooldown = 300 + ctx.engine.random().random(1, 150);
  c.isTaken = true;
  playSound(ctx, ctx.sounds.kekling);
}

// 4. Nerds rammed, whatever the hero's state.
void nerdRule(RunContext& ctx) {
  const double by = ctx.hero.y;
  for (int i = 0; i < kNerdCount; ++i) {
    Nerd& s = ctx.pools.nerds[static_cast<size_t>(i)];
    if (!s.isAlive || s.isHit) continue;
    if (!(by - 5 > s.y - 85 && s.x - 20 < kBoxX && kBoxX < s.x + 35)) continue;
    if (engine::Sprite* puff = ctx.pools.paff[static_cast<size_t>(i)].view) {
      mirror(puff, s.x, s.y + ctx.course.puffYOffset);
      puff->isVisible = true;
      playSequence(*puff, "paf");
    }
    const int pick = ctx.course.nerdHitFirst - 1 + ctx.engine.random().random(1, ctx.course.nerdHitSounds);
    playSound(ctx, pick == 1 ? ctx.sounds.hit01 : pick == 2 ? ctx.sounds.hit02 : ctx.sounds.hit03);
    if (s.view) s.view->setFrame(2);
    s.isHit = true;
    if (ctx.course.hasCashPopups) {
      if (engine::Sprite* cash = ctx.pools.money[static_cast<size_t>(i)].view) {
        mirror(cash, s.x, s.y - 85);
        cash->isVisible = true;
        playSequence(*cash, "cash");
      }
    }
    ctx.state.runSpeed += 2;
    ctx.hero.score += ctx.course.nerdScore;
    if (ctx.course.paysMoney) ctx.hero.money += s.value;
    ctx.hero.energy += ctx.course.nerdEnergy;
    if (ctx.course.countsRun) {
      ctx.state.nerdCount += 1;
      goalCheck(ctx, ctx.state.nerdCount, ctx.state.nerdGoalLeft);
    }
  }
}

// 5. The car: its front zone, then its body, in the same pass.
void carRule(RunContext& ctx, Car& c) {
  Hero& h = ctx.hero;
  if (!c.isAlive || h.state == HeroState::Stun) return;
  const double by = h.y;
  const bool marks = ctx.course.marksOnKnockdown;
  const bool ramming = h.state == HeroState::Ram;  // read once: not tested again between the zones

  if (by - 5 > c.y - 75 && c.x - 105 < kBoxX && kBoxX < c.x - 50) {
    if (ramming) {
      explodeAt(ctx, c.x, c.y, c.y + 40);
      park(c);
      playSound(ctx, ctx.sounds.boom);
      h.life += 15;
      ctx.state.runSpeed += 15;
      ctx.state.carCount += 1;
      goalCheck(ctx, ctx.state.carCount, ctx.state.carGoalLeft);
      h.score += 100;
      if (ctx.course.paysMoney) h.money += c.value;
    } else {
      // Run into it: knocked down, and after "hit" the hero throws this car away.
      if (h.sprite) playSequence(*h.sprite, "hit");
      hurt(ctx, 5);
      playSound(ctx, ctx.sounds.hitFail);
      ctx.state.runSpeed = 0;
      h.state = HeroState::Stun;
      h.throwing = true;
      if (marks) showMarks(ctx, true);
      shake(ctx);
    }
  }
  if (by - 5 > c.y - 75 && c.x - 75 < kBoxX && kBoxX < c.x + 90) {
    // Landed on it or ran into its side: it blows up and takes the hero down with it.
    explodeAt(ctx, c.x, c.y, c.y + 40);
    if (h.sprite) playSequence(*h.sprite, "hit");
    hurt(ctx, 5);
    playSound(ctx, ctx.sounds.hitFail);
    park(c);
    ctx.state.runSpeed = 0;
    h.state = HeroState::Stun;
    if (marks) showMarks(ctx, true);
  }
}

// 5. The tutorial's box: one zone. Smashed by a dash it gives life and speed; bumped into,
// it costs life and the hero is at once back on his feet at the recovery speed.
void boxRule(RunContext& ctx, Car& b) {
  Hero& h = ctx.hero;
  if (!b.isAlive || h.state == HeroState::Stun) return;
  if (!(h.y - 5 > b.y - 55 && b.x - 75 < kBoxX && kBoxX < b.x + 70)) return;
  if (h.state == HeroState::Ram) {
    explodeExactly(ctx, b.x - 10, b.y - 25, 50);
    park(b);
    playSound(ctx, ctx.sounds.hitCar);
    h.life += 15;
    ctx.state.runSpeed += 15;
  } else {
    explodeExactly(ctx, b.x - 10, b.y - 25, 100);
    hurt(ctx, 5);
    playSound(ctx, ctx.sounds.hitFail);
    park(b);
    ctx.state.runSpeed = 0;
    getUp(ctx);
  }
}

void carRules(RunContext& ctx) {
  for (Car& c : cars(ctx)) {
    if (ctx.course.carRule == CarRule::Box)
      boxRule(ctx, c);
    else
      carRule(ctx, c);
  }
}

// 6. A sign never stands on a car, nor (real holes) over a hole.
void signClearance(RunContext& ctx) {
  Sign& s = ctx.pools.sign;
  if (!s.isAlive) return;
  const HitBox post{s.postX, s.postY, kSignW, kSignH};
  const Car& c = ctx.pools.car;
  bool clear = c.isAlive && !c.threw && hitTestObjects(post, carBox(c));
  const Pit& p = ctx.pools.pit;
  if (ctx.course.clearanceByHole && p.isAlive && p.backHole)
    clear = clear || hitTestObjects(post, {p.x, p.y - 57, kRimW, kRimH});
  if (clear) park(s);
}

// 7. The rocket (Paris, endless): it also hits a hero already down.
void rocketRule(RunContext& ctx) {
  Rocket& r = ctx.pools.rocket;
  if (!ctx.course.hasRocket || !r.isAlive) return;
  if (!hitTestObjects({r.x, r.y, kRocketW, kRocketH}, heroBox(ctx))) return;
  Hero& h = ctx.hero;
  playSound(ctx, ctx.sounds.boom);
  explodeExactly(ctx, r.x, r.y);
  r.isAlive = false;
  r.x = 1200;
  mirror(r);
  if (h.state == HeroState::Ram) {
    h.life += 10;
    h.score += 100;
    if (ctx.course.paysMoney) h.money += ctx.pools.car.value;
  } else {
    if (h.sprite) playSequence(*h.sprite, "hit");
    hurt(ctx, 5);
    ctx.state.runSpeed = 0;
    h.state = HeroState::Stun;
    showMarks(ctx, true);
  }
}

// 8. The sign board hits a hero high in a jump.
void signRule(RunContext& ctx) {
  const Sign& s = ctx.pools.sign;
  Hero& h = ctx.hero;
  if (!s.isAlive || h.state == HeroState::Stun) return;
  if (!(h.y - 20 < s.y - 50 && s.x - 40 < kBoxX && kBoxX < s.x + 50)) return;
  if (h.sprite) playSequence(*h.sprite, "hit");
  hurt(ctx, 5);
  playSound(ctx, ctx.sounds.pancarte);
  ctx.state.runSpeed = 0;
  h.state = HeroState::Stun;
  if (ctx.course.marksOnKnockdown) showMarks(ctx, true);
}

// 9. A real hole swallows the hero on the road level over it, whatever his state. It has
// no guard: it applies again on every frame its condition holds.
void holeRule(RunContext& ctx) {
  const Pit& p = ctx.pools.pit;
  Hero& h = ctx.hero;
  if (!ctx.course.holeKills || !p.isAlive) return;
  if (!(h.y - 10 > p.y - 140 && p.x - 37 < kBoxX && kBoxX < p.x + 85)) return;
  ctx.state.isDead = true;
  h.state = HeroState::Fall;
  if (!h.fall && h.sprite) ctx.engine.tweens().to(*h.sprite, toY(static_cast<float>(kFallY)), 10);
  h.fall = true;
  ctx.state.holeCount = 1;
  goalCheck(ctx, ctx.state.holeCount, ctx.state.holeGoalLeft);
}

// A wall not broken stops the hero dead: life 0, and the run is lost by the frame loop.
void wallFailure(RunContext& ctx, Wall& w) {
  Hero& h = ctx.hero;
  if (h.sprite) playSequence(*h.sprite, "hit");
  playSound(ctx, ctx.sounds.hitFail);
  ctx.state.runSpeed = 0;
  h.life = 0;
  sizeLifeBar(ctx);
  feel(ctx, 1.0f, 2 * kHitRumbleMs);
  h.state = HeroState::Stun;
  w.isAlive = false;  // where it stands
}

// 10. The middle wall, at any height.
void middleWallRule(RunContext& ctx) {
  Wall& w = ctx.pools.wall;
  const CourseTable& course = ctx.course;
  if (!w.isAlive || !(w.x - course.midWallZoneStart < kBoxX && kBoxX < w.x + 230)) return;
  Hero& h = ctx.hero;
  if (h.state == HeroState::Ram && h.speed >= course.midWallSpeed) {
    explodeAt(ctx, w.x, w.y, w.y + course.midWallDebris);
    playSound(ctx, ctx.sounds.wall);
    h.life += 30;
    h.speed -= 10;  // the dash ends 10 slower
    park(w);
    ctx.state.event = RoadEvent::WallBroken;
    if (course.midWallStaysDestroyed) {
      w.destroyed = true;
      h.money += 20;
    }
    ctx.state.midWarningShown = false;
  } else {
    wallFailure(ctx, w);
  }
}

// 11. The end wall (the three cities).
void endWallRule(RunContext& ctx) {
  Wall& w = ctx.pools.endWall;
  const CourseTable& course = ctx.course;
  if (!course.hasEndWall || !w.isAlive || !(w.x - 200 < kBoxX && kBoxX < w.x + 230)) return;
  Hero& h = ctx.hero;
  if (h.state == HeroState::Ram && h.speed >= course.endWallSpeed) {
    if (course.endWallDebris)
      explodeAt(ctx, w.x, w.y, w.y + course.endWallDebrisOffset);
    else
      explodeExactly(ctx, w.x - 10, w.y + 75);  // Paris: low, and no debris
    ctx.engine.audio().stop(engine::Audio::kAllChannels);  // the music too
    playSound(ctx, ctx.sounds.wall);
    playSound(ctx, ctx.sounds.complete);
    h.life += 30;
    park(w);
    ctx.state.event = RoadEvent::WallBroken;
    w.destroyed = true;  // the after-wall phase starts
    h.money += 50;
    ctx.state.endWarningShown = false;
  } else {
    wallFailure(ctx, w);
  }
}

}  // namespace

bool hitTestObjects(const HitBox& a, const HitBox& b) {
  return a.x - a.w / 2 < b.x + b.w / 2 && a.x + a.w / 2 > b.x - b.w / 2 && a.y - a.h / 2 < b.y + b.h / 2 &&
         a.y + a.h / 2 > b.y - b.h / 2;
}

void groundTest(RunContext& ctx) {
  Hero& h = ctx.hero;
  RunState& s = ctx.state;
  s.onGround = false;
  for (const Block& b : ctx.pools.blocks) {
    if (b.x > h.x - 60 && b.x < h.x + 60 && h.y >= b.y - 75) {
      h.y = b.y - 75;
      s.onGround = true;
      break;
    }
  }
  // Once he has dropped into a hole his y belongs to the drop: the road snaps him back up
  // for the rules, but the frame ends with him where the drop took him.
  if (h.fall) h.y = kFallY;
  if (h.sprite && !h.fall) h.sprite->y = static_cast<float>(h.y);
}

void checkCollisions(RunContext& ctx) {
  ctx.state.wasOnGround = ctx.state.onGround;
  nerdClearance(ctx);
  bigCoinRule(ctx);
  nerdRule(ctx);
  carRules(ctx);
  signClearance(ctx);
  rocketRule(ctx);
  signRule(ctx);
  holeRule(ctx);
  middleWallRule(ctx);
  endWallRule(ctx);
  groundTest(ctx);
}

}  // namespace brunt::game
