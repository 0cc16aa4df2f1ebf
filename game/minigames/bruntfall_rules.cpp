// The rules of BruntFall: the per-frame tick in its nine steps, the appearances, the
// contacts and the end of the game.
#include <charconv>
#include <cmath>
#include <string_view>

#include "game/common/amount_text.hpp"
#include "game/common/goal_unlock.hpp"
#include "game/data/progress.hpp"
#include "game/minigames/bruntfall_game.hpp"

namespace brunt::game {

namespace {

void moveTo(engine::Body* body, float x, float y) { body->setTransform(x, y, body->rotation()); }

// Step 4, game over: the last life is gone.
void endGame(FallGame& g) {
  auto& audio = g.engine.audio();
  audio.stop(engine::Audio::kAllChannels);
  g.isRunning = false;
  g.isOver = true;
  g.lifeGauge->setFrame(4);
  g.world->pause();
  g.gameOver->alpha = 1;
  g.replay->alpha = 1;
  g.btQuit2->alpha = 1;
  g.btPause->alpha = 0;
  Progress progress{g.shared.gameData};
  if (g.scoreAchievement) progress.win(Achievement::BruntsRising);
  audio.play(g.sounds.gameOver);
  const double best = progress.counter(Achievement::BruntsRising);  // fallScore
  const bool newBest = best < g.score;
  progress.keepBest(Achievement::BruntsRising, g.score);
  progress.save();
  // The world dims behind the end: the score, the best, and a new best when it is one.
  g.dim->alpha = kDimAlpha;
  g.finalScore->setText("SCORE " + wholeAmount(g.score));
  g.bestScore->setText("BEST " + wholeAmount(newBest ? g.score : best));
  g.finalScore->alpha = g.bestScore->alpha = 1;
  g.newBest->alpha = newBest ? 1.0f : 0.0f;
}

// Step 3: the hero stands still.
void choosePose(FallGame& g) {
  if (g.moveStep == 0 && g.jumps == 1) showIdle(g);
  if (g.moveStep == 0 && heroAtRest(g)) showIdle(g);
}

void moveplayer(FallGame& g) {
  const engine::Vec2 p = g.playerBody->position();
  moveTo(g.playerBody, p.x + static_cast<float>(g.moveStep), p.y);
}

// The first object of the pool, in creation order, that is not falling; null when all are.
Obstacle* firstFree(ObstaclePool& pool) {
  for (Obstacle& o : pool.items)
    if (!o.isAlive) return &o;
  return nullptr;
}

bool drop(FallGame& g, ObstaclePool& pool) {
  Obstacle* o = firstFree(pool);
  if (!o) return false;  // stays pending until one is free
  // It falls from where it waited.
  moveTo(o->body, static_cast<float>(g.engine.random().random(1, 512)), o->body->position().y);
  o->isAlive = true;
  return true;
}

void hang(FallGame& g, Pickup& p) {
  if (!p.isAlive) {
    moveTo(p.body, static_cast<float>(g.engine.random().random(1, 412)), kPickupY);
    p.isAlive = true;
  }
}

// Step 6: the pending event first, then this frame's draw (carried out on the next tick).
void updateEvents(FallGame& g) {
  switch (g.fallEvent) {
    case kScreenEvent:
      if (drop(g, g.screenPool)) g.fallEvent = kNoEvent;
      break;
    case kCarEvent:
      if (drop(g, g.carPool)) g.fallEvent = kNoEvent;
      break;
    case kNerdEvent:
      if (drop(g, g.nerdPool)) g.fallEvent = kNoEvent;
      break;
    case kCoinEvent:
      hang(g, g.coin);  // dropped while the coin is up
      g.fallEvent = kNoEvent;
      break;
    case kHeartEvent:
      hang(g, g.heart);
      g.fallEvent = kNoEvent;
      break;
    default:
      break;
  }
}

void checkEvent(FallGame& g) {
  const int draw = g.engine.random().random(1, 100);
  if (g.fallEvent != kNoEvent) return;
  if (draw >= 1 && draw <= 9)
    g.fallEvent = kScreenEvent;
  else if (draw >= 12 && draw <= 15)
    g.fallEvent = kCarEvent;
  else if (draw == 18)
    g.fallEvent = kCoinEvent;
  else if (draw >= 21 && draw <= 24)
    g.fallEvent = kNerdEvent;
  else if (draw == 27)
    g.fallEvent = kHeartEvent;
}

// Step 7 for one pool.
void updatePool(FallGame& g, ObstaclePool& pool) {
  for (Obstacle& o : pool.items) {
    if (o.isAlive) {
      const engine::Vec2 p = o.body->position();
      const float y = p.y + static_cast<float>(g.fallSpeed / 3 + g.engine.random().random(1, 10));
      o.body->setTransform(p.x, y, o.body->rotation() + pool.spin);
      if (y > pool.limit) {
        o.isAlive = false;
        moveTo(o.body, pool.waitAt.x, pool.waitAt.y);
      }
    }
    if (o.isHit) {
      o.isAlive = false;
      moveTo(o.body, kParkedX, kParkedX);
      o.isHit = false;
    }
  }
}

// Step 8 for one pickup.
void retire(Pickup& p) {
  if (!p.taken) return;
  p.isAlive = false;
  moveTo(p.body, kParkedX, p.body->position().y);
  p.taken = false;
}

// Past an edge of the field the hero comes back at the other, all of him in sight on both
// sides: the cabinet's sides cover what lies beyond the field.
void wrap(FallGame& g) {
  constexpr float half = kHeroFrameW / 2;
  const engine::Vec2 p = g.playerBody->position();
  if (p.x > engine::kContentWidth - half)
    moveTo(g.playerBody, half, p.y);
  else if (p.x < half)
    moveTo(g.playerBody, engine::kContentWidth - half, p.y);
}

Obstacle* obstacleOf(FallGame& g, const engine::Body& body) {
  for (ObstaclePool* pool : {&g.carPool, &g.screenPool, &g.nerdPool})
    for (Obstacle& o : pool->items)
      if (o.body == &body) return &o;
  return nullptr;
}

void hurt(FallGame& g, Obstacle& o) {
  if (g.immune) return;
  g.engine.audio().play(g.sounds.hit);
  o.isHit = true;
  g.life -= 1;
  g.immune = true;
  g.player->alpha = 0.7f;
  engine::TimerGroup& timers = g.visit.timers();
  if (g.alphaTimer) timers.cancel(g.alphaTimer);
  FallGame* game = &g;
  g.alphaTimer = timers.add(kImmunityMs, [game] {
    game->alphaTimer = 0;
    // Paused, the timer holds; fired after the end it changes nothing.
    if (!game->isRunning) return;
    game->immune = false;
    game->player->alpha = 1;
  });
}

}  // namespace

float heroVy(const FallGame& g) {
  const float vy = g.playerBody->linearVelocity().y;
  return std::fabs(vy) < kRestSpeed ? 0.0f : vy;
}

// Before the world's first step he hangs where he was put, with no speed yet: in the air,
// not at rest.
bool heroAtRest(const FallGame& g) { return g.world->stepCount() > 0 && heroVy(g) == 0; }

void showIdle(FallGame& g) {
  g.player->setSequence("idle");
  g.player->play();
}

void showWalk(FallGame& g) {
  g.player->setSequence("walk");
  g.player->play();
}

void update(FallGame& g) {
  if (!g.isRunning) return;
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, g.score);
  const std::string_view shown(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);
  if (g.scoreText->text() != shown) g.scoreText->setText(shown);
  if (!g.scoreAchievement && g.score >= kGoalScore) {
    playGoalUnlock(*g.goalUnlock);
    g.scoreAchievement = true;
  }
  choosePose(g);
  if (g.life >= 3)
    g.lifeGauge->setFrame(1);
  else if (g.life == 2)
    g.lifeGauge->setFrame(2);
  else if (g.life == 1)
    g.lifeGauge->setFrame(3);
  else {
    endGame(g);
    return;
  }
  moveplayer(g);
  updateEvents(g);
  checkEvent(g);
  updatePool(g, g.carPool);
  updatePool(g, g.screenPool);
  updatePool(g, g.nerdPool);
  retire(g.coin);
  retire(g.heart);
  wrap(g);
}

void playerCollision(FallGame& g, engine::Body& other) {
  if (g.isOver) return;
  if (&other == g.coin.body) {
    if (!g.coin.isAlive || g.coin.taken) return;
    g.coin.taken = true;
    g.score += 1000;
    g.engine.audio().play(g.sounds.coin);
    return;
  }
  if (&other == g.heart.body) {
    if (!g.heart.isAlive || g.heart.taken) return;
    g.heart.taken = true;
    g.engine.audio().play(g.sounds.heart);
    if (g.life < 3) {
      g.life += 1;
      g.score += 500;
    } else {
      g.score += 3000;
    }
    return;
  }
  if (Obstacle* o = obstacleOf(g, other); o && o->isAlive && !o->isHit) hurt(g, *o);
}

void onCollision(FallGame& g, engine::Body& a, engine::Body& b) {
  const bool landed = (&a == g.playerBody && &b == g.ground) || (&b == g.playerBody && &a == g.ground);
  if (!landed) return;
  g.jumps = 1;
  if (g.moveStep != 0) showWalk(g);
}

}  // namespace brunt::game
