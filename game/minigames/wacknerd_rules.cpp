// The rules of a game of Duru'r'Azir: the clock, the pops, the hits, the texts and the end.
#include <string>

#include "game/common/goal_unlock.hpp"
#include "game/data/progress.hpp"
#include "game/minigames/wacknerd_scene.hpp"

namespace brunt::game {

namespace {

constexpr int kRushFrom = 15;         // seconds left from which the pops come faster
constexpr int kRushInterval = 400;
constexpr float kPopStart = 0.1f, kPopStep = 0.2f;
constexpr int kHitPoints = 100;
constexpr int kGoalScore = 50000;

}  // namespace

engine::Image* WacknerdScene::current() const {
  return v_->game.currentNerd > 0 ? v_->worm[static_cast<size_t>(v_->game.currentNerd - 1)] : nullptr;
}

// Every second. In the last 15 seconds the pop timer starts again at each tick, so the
// nerds come 400 ms and 800 ms after it: two a second. The tick that brings the clock to
// 0 does so too, which leaves 400 ms for a last hit before the end.
void WacknerdScene::decreaseTime() {
  WackGame& g = v_->game;
  g.timeLeft -= 1;
  if (g.timeLeft > kRushFrom) return;
  g.spawnInterval = kRushInterval;
  v_->visit.timers().cancel(g.spawnTimer);
  g.spawnTimer = v_->visit.timers().add(g.spawnInterval, [this] { showWorm(); }, 0);
}

void WacknerdScene::showWorm() {
  WackGame& g = v_->game;
  if (g.timeLeft <= 0) {
    alert();
    return;
  }
  if (engine::Image* up = current()) {
    if (g.nerdUp) g.combo = 1;  // not hit: he got away
    up->isVisible = false;
  }
  // Any hole, the same one twice included.
  g.currentNerd = shared_->engine.random().random(1, kWackNerds);
  engine::Image& nerd = *current();
  nerd.yScale = kPopStart;
  nerd.isVisible = true;
  g.nerdUp = true;
  if (v_->popOut == 0) v_->popOut = v_->visit.everyFrame([this] { popOut(); });
}

// Once a frame from the pop on (its first step in the frame of the pop): 0.3, 0.5, ...
// and it stops at 1.1, the first step at 1 or more.
void WacknerdScene::popOut() {
  engine::Image* nerd = current();
  if (nerd == nullptr) return;
  nerd->yScale += kPopStep;
  if (nerd->yScale >= 1) v_->visit.stopFrame(v_->popOut);
}

void WacknerdScene::wormHit(int n) {
  WackGame& g = v_->game;
  if (!g.hitsEnabled || n != g.currentNerd) return;
  engine::Image& nerd = *current();
  shared_->engine.audio().play(v_->hit);
  engine::Sprite& paff = *v_->paff;
  paff.x = nerd.x;
  paff.y = nerd.y;  // the nerd's anchor: the bottom centre, at his hole
  paff.alpha = 1;
  paff.setSequence("paf");
  paff.play();
  g.score += kHitPoints * g.combo;
  g.combo += 1;
  g.nerdUp = false;
  nerd.isVisible = false;
}

void WacknerdScene::update() {
  WackVisit& v = *v_;
  v.timeText->setText(std::to_string(v.game.timeLeft));
  v.scoreText->setText(std::to_string(v.game.score));
  if (!v.game.scoreAchievement && v.game.score >= kGoalScore) {
    playGoalUnlock(*v.goalUnlock);
    v.game.scoreAchievement = true;
  }
}

// The natural end of a game, the only moment anything is stored.
void WacknerdScene::alert() {
  WackVisit& v = *v_;
  WackGame& g = v.game;
  Progress progress{shared_->gameData};
  progress.keepBest(Achievement::Hammerfist, g.score);  // wackScore
  if (g.scoreAchievement) progress.win(Achievement::Hammerfist);
  progress.save();

  v.visit.timers().cancel(g.spawnTimer);
  g.spawnTimer = 0;
  if (engine::Image* up = current()) up->isVisible = false;
  g.nerdUp = false;
  for (engine::Image* shown : {v.gameOver, v.replay, v.btQuit2}) shown->alpha = 1;
  v.btPause->alpha = 0;
  showDim(true);
  v.finalScore->setText(std::to_string(g.score));
  g.state = WackState::Over;
}

}  // namespace brunt::game
