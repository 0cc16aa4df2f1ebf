#include "game/minigames/wacknerd_scene.hpp"

#include <string>

#include "game/common/goal_unlock.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/data/progress.hpp"
#include "game/minigames/minigame_scenes.hpp"

namespace brunt::game {

namespace {

constexpr float kNerdW = 70, kNerdH = 107;
// The centre of each nerd's full-height picture in the play field; his feet stay at the
// bottom of it, in his hole.
constexpr float kNerdAt[kWackNerds][2] = {{103, 120}, {73, 210}, {147, 270}, {250, 120}, {236, 195},
                                          {430, 120}, {384, 188}, {428, 263}, {287, 255}};
constexpr float kBandH = 50;
constexpr float kBorderW = 128;
const TextStyle kHudText{"PixelSix", 30, {1, 1, 1, 1}};
const TextStyle kFinalText{"PixelSix", 40, {1, 0.85f, 0.2f, 1}};
// "paf", drawn at twice the size of the base sheet.
constexpr SheetSprite kPaffSheet{"anim/paff.png", 63, 44, 7, "paf", 200, 1, 125, 87};
constexpr float kPaffScale = 2;
// WackGame::spawnInterval holds the same 550 but is not read for the first timer, so the two
// change together.
constexpr int kFirstPopMs = 550;
constexpr int kTickMs = 1000;
// The number of ticks, which has to match the starting timeLeft of 30. With fewer, the clock would
// stop above 0 and showWorm() would never reach alert().
constexpr int kGameSeconds = 30;

}  // namespace

std::string_view toString(WackState state) {
  switch (state) {
    case WackState::Playing: return "playing";
    case WackState::Paused: return "paused";
    case WackState::Over: return "over";
  }
  return "playing";
}

void WacknerdScene::create(engine::Group& view, const engine::SceneParams&) {
  auto& engine = shared_->engine;
  auto& audio = engine.audio();
  startVisit(view);
  v_->game.scoreAchievement = Progress{shared_->gameData}.won(Achievement::Hammerfist);

  applyVolume(*shared_);
  v_->music = audio.loadStream("music/carnival.mp3");
  v_->hit = audio.loadSound("minigame/wacknerd/hit.wav");
  audio.rewind(v_->music);  // a replay starts the tune again too
  audio.playMusic(v_->music);
  shared_->backgroundMusicChannel = v_->music;

  build(view);
  v_->game.spawnTimer = v_->visit.timers().add(kFirstPopMs, [this] { showWorm(); }, 0);
  for (int n = 1; n <= kWackNerds; ++n) {
    v_->worm[static_cast<size_t>(n - 1)]->addTapListener([this, n](const engine::TapEvent&) {
      wormHit(n);
      return true;
    });
  }
  addProbes();
}

void WacknerdScene::entered() {
  if (!v_) return;
  v_->game.countdownTimer = v_->visit.timers().add(kTickMs, [this] { decreaseTime(); }, kGameSeconds);
  v_->visit.everyFrame([this] { update(); });
  // The cursor hides while the nerds pop (a hammer needs no arrow); paused or over, it shows.
  v_->visit.everyFrame([this] { setHidesCursor(v_ && v_->game.state == WackState::Playing); });
  attachControls();
}

void WacknerdScene::exited() { detachControls(); }

void WacknerdScene::build(engine::Group& view) {
  auto& engine = shared_->engine;
  const auto& screen = engine.screen();
  const float cx = screen.centerX(), cy = screen.centerY();
  const float top = screen.topEdge();
  WackVisit& v = *v_;
  SceneBuilder place(engine, view);

  place.image("gameBg", "minigame/wacknerd/gameBg.png", 512, 384, {.x = cx, .y = cy + 20});
  place.image("backScreen", "minigame/wacknerd/backScreen.png", 512, 384, {.x = cx, .y = cy});
  for (size_t i = 0; i < kWackNerds; ++i) {
    const std::string n = std::to_string(i + 1);
    v.feetY[i] = kNerdAt[i][1] + kNerdH / 2;
    // Anchored at the bottom centre, so a nerd grows up out of his hole.
    engine::Image* worm = place.image("worm" + n, "minigame/wacknerd/nerd_" + n + ".png", kNerdW, kNerdH,
                                      {.x = kNerdAt[i][0], .y = v.feetY[i], .anchorX = 0.5f, .anchorY = 1});
    worm->isVisible = false;
    v.worm[i] = worm;
  }
  // The puff's last frame is empty: it rests there until the first hit, as after each.
  v.paff = place.sprite("paff", kPaffSheet, {.x = kNerdAt[4][0], .y = v.feetY[4]}, kPaffScale);
  v.paff->setFrame(kPaffSheet.frames);

  const float bandW = screen.rightEdge() - screen.leftEdge();
  // Dims the lawn while the game is paused or over, so the buttons and the end read.
  v.dim = place.rect("dim", bandW, screen.bottomEdge() - top, {0, 0, 0, 1},
                     {.x = screen.leftEdge(), .y = top, .anchorX = 0, .anchorY = 0});
  v.dim->alpha = 0;
  place.rect("band", bandW, kBandH, {0, 0, 0, 1}, {.x = screen.leftEdge(), .y = top, .anchorX = 0, .anchorY = 0});
  const float textY = top + kBandH / 2;
  auto* scoreLabel = place.text("scoreLabel", "score:", kHudText, {.x = 20, .y = textY, .anchorX = 0});
  v.scoreText = place.text("scoreText", "0", kHudText,
                           {.x = scoreLabel->x + scoreLabel->width() + 10, .y = textY, .anchorX = 0});
  auto* timeLabel = place.text("timeLabel", "TIME:", kHudText, {.x = 300, .y = textY, .anchorX = 0});
  v.timeText = place.text("timeText", std::to_string(v.game.timeLeft), kHudText,
                          {.x = timeLabel->x + timeLabel->width() + 10, .y = textY, .anchorX = 0});
  v.finalScore = place.text("finalScore", "", kFinalText, {.x = cx, .y = 115});
  v.goalUnlock = placeGoalUnlock(place);

  place.image("borderLeft", "minigame/bruntfall/arcadeBorder.png", kBorderW, 384,
              {.x = -kBorderW / 2, .y = engine::kContentHeight / 2});
  place.image("borderRight", "minigame/bruntfall/arcadeBorder.png", kBorderW, 384,
              {.x = engine::kContentWidth + kBorderW / 2, .y = engine::kContentHeight / 2})
      ->xScale = -1;

  // The shared buttons at the sizes of their pictures (the run draws them so too).
  // The pause and its quit keep to the top-right corner when the window changes.
  const At corner{.x = screen.rightEdge(),
                  .y = top,
                  .anchorX = 1,
                  .anchorY = 0,
                  .pin = {engine::HEdge::Right, 0, engine::VEdge::Top, 0}};
  v.btQuit = place.image("btQuit", "interface/btBack.png", 61, 60, corner);
  v.btPause = place.image("btPause", "interface/btPause.png", 60, 60, corner);
  v.btResume = place.image("btResume", "interface/btPlay.png", 60, 59, {.x = cx, .y = cy});
  v.replay = place.image("replay", "minigame/bruntfall/replay.png", 123, 19, {.x = cx + 64, .y = cy + 22});
  v.btQuit2 = place.image("btQuit_2", "minigame/bruntfall/quit.png", 85, 19, {.x = cx - 64, .y = cy + 22});
  v.gameOver = place.image("gameOver", "minigame/bruntfall/gameover.png", 269, 29, {.x = cx, .y = cy - 14});
  for (engine::Image* hidden : {v.btQuit, v.btResume, v.replay, v.btQuit2, v.gameOver}) hidden->alpha = 0;
}

void WacknerdScene::addProbes() {
  // The probes look v_ up at each reading, so one read with no visit gives 0, false or "playing"
  // instead of following a null pointer.
  auto number = [this](int WackGame::*field) {
    return [this, field] { return engine::ProbeValue(v_ ? static_cast<double>(v_->game.*field) : 0.0); };
  };
  auto flag = [this](bool WackGame::*field) {
    return [this, field] { return engine::ProbeValue(v_ && v_->game.*field); };
  };
  probes().add("timeLeft", number(&WackGame::timeLeft));
  probes().add("spawnInterval", number(&WackGame::spawnInterval));
  probes().add("combo", number(&WackGame::combo));
  probes().add("score", number(&WackGame::score));
  probes().add("currentNerd", number(&WackGame::currentNerd));
  probes().add("hitsEnabled", flag(&WackGame::hitsEnabled));
  probes().add("scoreAchievement", flag(&WackGame::scoreAchievement));
  probes().add("wackState", [this] {
    return engine::ProbeValue(std::string(toString(v_ ? v_->game.state : WackState::Playing)));
  });
}

template std::unique_ptr<engine::Scene> newScene<WacknerdScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
