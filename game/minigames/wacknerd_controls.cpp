// The buttons of Duru'r'Azir's three states, and the keys that stand for them: Escape or
// P pauses and resumes; a window that loses its focus pauses a game being played. A button
// acts only in the state it is shown in.
#include "game/minigames/wacknerd_scene.hpp"

namespace brunt::game {

namespace {

constexpr int kResumeFadeInMs = 2000;
constexpr int kFadeOutMs = 150;
constexpr float kDimAlpha = 0.55f;

}  // namespace

void WacknerdScene::attachControls() {
  WackVisit& v = *v_;
  // A touch in any phase, in the state the button is shown in.
  auto actsIn = [this](engine::Image* button, WackState state, void (WacknerdScene::*action)()) {
    button->addTouchListener([this, state, action](const engine::TouchEvent&) {
      if (v_->game.state != state) return false;
      (this->*action)();
      return true;
    });
  };
  actsIn(v.btPause, WackState::Playing, &WacknerdScene::pause);
  actsIn(v.btResume, WackState::Paused, &WacknerdScene::resume);
  actsIn(v.btQuit2, WackState::Over, &WacknerdScene::quit);
  actsIn(v.replay, WackState::Over, &WacknerdScene::reStart);
  // Only where a touch begins: the touch that paused the game lifts on this same spot.
  v.btQuit->addTouchListener([this](const engine::TouchEvent& e) {
    if (v_->game.state != WackState::Paused || e.phase != engine::TouchPhase::Began) return false;
    quit();
    return true;
  });
  // The buttons keep their taps: a press on one is no hit on a nerd under it.
  for (engine::Image* button : {v.btPause, v.btQuit, v.btResume, v.btQuit2, v.replay})
    button->addTapListener([](const engine::TapEvent&) { return true; });

  v.visit.onKeyPress({"Escape", "P"}, [this] {
    switch (v_->game.state) {
      case WackState::Playing: pause(); return true;
      case WackState::Paused: resume(); return true;
      case WackState::Over: return false;
    }
    return false;
  });
  // Another window, a call or a hidden tab: the clock must not run on without the player.
  v.focusLost = shared_->engine.input().addSystemListener([this](engine::SystemEvent e) {
    if (e == engine::SystemEvent::FocusLost && v_ && v_->game.state == WackState::Playing) pause();
  });
}

void WacknerdScene::detachControls() {
  if (v_->focusLost) shared_->engine.input().removeListener(v_->focusLost);
  v_->focusLost = 0;
}

void WacknerdScene::pause() {
  WackVisit& v = *v_;
  shared_->engine.audio().pause(engine::Audio::kMusicChannel);
  v.game.hitsEnabled = false;
  v.visit.timers().pauseAll();
  v.btResume->alpha = v.btQuit->alpha = 1;
  v.btPause->alpha = 0;
  showDim(true);
  v.game.state = WackState::Paused;
}

void WacknerdScene::resume() {
  WackVisit& v = *v_;
  shared_->engine.audio().resume(engine::Audio::kMusicChannel, kResumeFadeInMs);
  v.game.hitsEnabled = true;
  v.visit.timers().resumeAll();
  v.btQuit->alpha = v.btResume->alpha = 0;
  v.btPause->alpha = 1;
  showDim(false);
  v.game.state = WackState::Playing;
}

void WacknerdScene::showDim(bool on) { v_->dim->alpha = on ? kDimAlpha : 0; }

// Nothing is stored: a game left before its end keeps neither its score nor its goal.
// Leaving ends the visit, which cancels all its timers; then every sound stops.
void WacknerdScene::quit() {
  if (v_->visit.leave("minigame", {engine::Effect::Fade, kFadeOutMs})) stopEverySound();
}

// The relay comes back here, to a game built from scratch.
void WacknerdScene::reStart() {
  if (v_->visit.leave("restart", {engine::Effect::Fade, kFadeOutMs})) stopEverySound();
}

// After a switch: the visit may be gone, the program's values are not.
void WacknerdScene::stopEverySound() {
  shared_->engine.audio().stop(engine::Audio::kAllChannels);
  shared_->backgroundMusicChannel = engine::kNoSound;
}

}  // namespace brunt::game
