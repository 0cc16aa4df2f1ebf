#include "app/bot_model.hpp"

#include <algorithm>
#include <cmath>

#include "game/run/player_controller.hpp"
#include "game/run/run_state.hpp"

namespace brunt::app::bot {
namespace {

// The prices the bot puts on what can happen. A fall or a failed wall ends the run; a
// knock-down costs life and all the speed; the rest are small preferences.
constexpr double kDeath = 1e6;
constexpr double kKnockDown = 1e4;
constexpr double kEmptyForWall = 3e3;  // a dash spent with a wall coming and nothing left for it
constexpr double kDashSpent = 60;
// A jump lifts the camera and hides the road for a second: what comes then is met blind,
// and the faster the road the more of it passes unseen.
constexpr double kJumpSpent = 30;
constexpr double kJumpSpentPerSpeed = 1;
constexpr double kLowOnEnergy = 200;  // a dash that leaves less than two
constexpr double kDynamiteSpent = 50;
constexpr double kCarWrecked = -150;  // +15 life, +15 speed, money
constexpr double kRocketRammed = -100;
constexpr double kCoinTaken = -15;
constexpr double kNerdRammed = -12;   // energy for the next dash, and money
constexpr double kRoad = 300;         // the hero's y on the road
constexpr double kHeroX = 100;

struct Hero {
  double y, accel, v, speed, energy;
  bool onGround, wasOnGround, jumpLocked;
  int dashLeft;
};

bool inside(double value, double low, double high) { return value > low && value < high; }

struct Sim {
  const CourseRules& course;
  Hero h;
  std::vector<Thing> things;
  std::vector<char> gone;
  double cost = 0;
  bool over = false;
  bool normal = true;  // not down: a knock-down ends the look ahead

  Sim(const CourseRules& c, const Seen& s) : course(c), things(s.things), gone(s.things.size(), 0) {
    h.y = s.heroY;
    h.accel = s.accel;
    h.v = s.runSpeed;
    h.speed = s.dashFramesLeft > 0 ? s.dashSpeed : s.runSpeed;
    h.energy = s.energy;
    h.onGround = s.onGround;
    h.wasOnGround = s.wasOnGround;
    h.jumpLocked = s.jumpLocked;
    h.dashLeft = s.dashFramesLeft;
    normal = s.normal;
  }

  bool dashing() const { return h.dashLeft > 0; }

  bool apply(const Seen& seen, Move move, bool wallAhead, int dynamiteTarget) {
    switch (move) {
      case Move::None:
        return true;
      case Move::Jump:
        if (!h.onGround || !normal || dashing() || h.jumpLocked) return false;
        h.accel += game::kJumpImpulse;
        cost += kJumpSpent + kJumpSpentPerSpeed * h.v;
        return true;
      case Move::BoostDash:
        if (!seen.hasBoost) return false;
        [[fallthrough]];
      case Move::Dash: {
        if (!h.onGround || !normal || dashing() || h.energy < kDashCost) return false;
        if (move == Move::BoostDash) h.v += 50;
        h.speed = h.v + 10;
        h.v += 50;
        h.energy -= kDashCost;
        h.dashLeft = kDashFrames;
        h.jumpLocked = true;
        cost += kDashSpent;
        if (h.energy < 2 * kDashCost) cost += kLowOnEnergy;
        if (wallAhead && h.energy < kDashCost) cost += kEmptyForWall;  // refunded if it breaks the wall
        return true;
      }
      case Move::Dynamite:
        if (!seen.hasDynamite || dynamiteTarget < 0) return false;
        gone[static_cast<size_t>(dynamiteTarget)] = 1;
        cost += kDynamiteSpent;
        return true;
    }
    return false;
  }

  void knockDown() {
    cost += kKnockDown;
    over = true;
  }
  void death() {
    cost += kDeath;
    over = true;
  }

  void breakWall(double needed, bool wallAheadReserve) {
    if (dashing() && h.speed >= needed) {
      if (wallAheadReserve) cost -= kEmptyForWall;
      h.speed -= 10;
      return;
    }
    death();
  }

  // One frame of the run: the dash timer, the speed, the hero, the road and the rules.
  void step(double maxSpeed, bool reserve) {
    if (h.dashLeft > 0 && --h.dashLeft == 0) {
      h.v = h.speed;
      h.jumpLocked = false;
    }
    // The crosses: shown in the air, hidden on the frame after a landing.
    if (h.onGround && !h.wasOnGround) h.jumpLocked = false;
    if (!h.onGround) h.jumpLocked = true;
    if (h.v >= maxSpeed) h.v = maxSpeed;
    h.v += game::kSpeedGain;
    if (!dashing()) h.speed = h.v;
    if (h.accel > 0) h.accel -= game::kAccelDecay;
    h.y = h.y - h.accel + (game::kFallBase - game::kGravity);
    const double by = h.y;
    bool anyAhead = false;
    for (size_t i = 0; i < things.size() && !over; ++i) {
      if (gone[i]) continue;
      Thing& t = things[i];
      t.x -= t.kind == Kind::Rocket ? 15 : h.v / 6;
      if (t.x > -150) anyAhead = true;
      switch (t.kind) {
        case Kind::Nerd:
          if (inside(kHeroX, t.x - 20, t.x + 35) && by - 5 > t.y - 85) {
            gone[i] = 1;
            h.energy += 3;
            cost += kNerdRammed;
          }
          break;
        case Kind::Car:
          if (by - 5 <= t.y - 75) break;
          if (inside(kHeroX, t.x - 105, t.x - 50)) {
            if (dashing()) {
              gone[i] = 1;
              h.v += 15;
              cost += kCarWrecked;
              break;
            }
            knockDown();
          } else if (inside(kHeroX, t.x - 75, t.x + 90)) {
            knockDown();
          }
          break;
        case Kind::Rocket:
          if (std::abs(t.x - kHeroX) < 82.5 && std::abs(t.y - by) < 72.5) {
            gone[i] = 1;
            if (dashing())
              cost += kRocketRammed;
            else
              knockDown();
          }
          break;
        case Kind::Sign:
          if (inside(kHeroX, t.x - 40, t.x + 50) && by - 20 < t.y - 50) knockDown();
          break;
        case Kind::Hole:
          if (course.holesKill && inside(kHeroX, t.x - 37, t.x + 85) && by - 10 > t.y - 140) death();
          break;
        case Kind::MidWall:
          if (inside(kHeroX, t.x - course.midWallReach, t.x + 230)) {
            gone[i] = 1;
            breakWall(course.midWallSpeed, reserve);
          }
          break;
        case Kind::EndWall:
          if (inside(kHeroX, t.x - 200, t.x + 230)) {
            gone[i] = 1;
            breakWall(course.endWallSpeed, reserve);
          }
          break;
        case Kind::Coin:
          if (std::abs(t.x - kHeroX) < 50.5 && std::abs(t.y - by) < 75.5) {
            gone[i] = 1;
            cost += kCoinTaken;
          }
          break;
      }
    }
    h.wasOnGround = h.onGround;
    if (h.y >= kRoad) {
      h.y = kRoad;
      h.onGround = true;
    } else {
      h.onGround = false;
    }
    if (!anyAhead) over = true;
  }
};

int nearestCar(const Seen& seen) {
  int best = -1;
  for (size_t i = 0; i < seen.things.size(); ++i) {
    const Thing& t = seen.things[i];
    if (t.kind != Kind::Car || t.x < 160) continue;
    if (best < 0 || t.x < seen.things[static_cast<size_t>(best)].x) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

double outcome(const CourseRules& course, const Seen& seen, Move move, int atFrame) {
  Sim sim(course, seen);
  const int target = move == Move::Dynamite ? nearestCar(seen) : -1;
  for (int f = 0; f < kHorizon && !sim.over; ++f) {
    if (f == atFrame && !sim.apply(seen, move, seen.wallAhead, target)) return kDeath * 10;
    sim.step(seen.maxSpeed, seen.wallAhead);
  }
  return sim.cost;
}

Decision decide(const CourseRules& course, const Seen& seen) {
  // Nothing near enough to matter: keep running.
  const double reach = kHeroX + 300 + kHorizon * (seen.runSpeed + 50) / 6;
  const bool anything = std::any_of(seen.things.begin(), seen.things.end(), [&](const Thing& t) {
    return t.x < reach && t.x > -150;
  });
  if (!anything) return {};

  std::vector<Move> moves{Move::Jump, Move::Dash};
  if (seen.hasBoost) moves.push_back(Move::BoostDash);
  const double idle = outcome(course, seen, Move::None, 0);
  double later = idle;
  for (Move m : moves)
    for (int k = 1; k < kHorizon; ++k) later = std::min(later, outcome(course, seen, m, k));

  std::vector<Move> now = moves;
  if (seen.hasDynamite) now.push_back(Move::Dynamite);
  Move bestMove = Move::None;
  double bestNow = idle;
  for (Move m : now) {
    const double c = outcome(course, seen, m, 0);
    if (c < bestNow) {
      bestNow = c;
      bestMove = m;
    }
  }
  if (bestMove == Move::None) return {};
  Decision d{bestMove, bestMove == Move::Dynamite ? nearestCar(seen) : -1};
  constexpr double eps = 1e-6;
  // Strictly better than anything waiting can give: now.
  if (bestNow < later - eps) return d;
  // As good as a later move: wait, unless the chance closes within a few frames (a margin
  // for what the bot cannot see exactly, such as the ground under a landing).
  if (bestMove == Move::Dynamite) return {};
  constexpr int kMargin = 3;
  for (int k = 1; k <= kMargin; ++k)
    if (outcome(course, seen, bestMove, k) > bestNow + eps) return d;
  return {};
}

}  // namespace brunt::app::bot
