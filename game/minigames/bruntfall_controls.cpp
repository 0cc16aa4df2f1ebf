// The controls of BruntFall: the walking arrows, the jump arrow, the release anywhere, the
// pause, resume, quit and replay buttons, and the keys that press them.
//
// Keys: Left/Right or A/D walk (held down, like a finger on the arrow), Space/Up jump
// (held down, it jumps again each time the hero is back at rest), Escape or P pause and
// resume.
#include "engine/log.hpp"
#include "game/common/scene_support.hpp"
#include "game/minigames/bruntfall_game.hpp"

namespace brunt::game {

namespace {

using engine::TouchPhase;

bool ending(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; }
bool isPaused(const FallGame& g) { return !g.isRunning && !g.isOver && g.paused; }

void walk(FallGame& g, TouchPhase phase, int step) {
  if (ending(phase)) {
    // Lifting a finger always stops the walk, so a finger lifted during a pause does not
    // leave the hero walking on after the resume.
    g.moveStep = 0;
    if (g.isRunning && g.jumps == 1) showIdle(g);
    return;
  }
  if (!g.isRunning) return;
  g.moveStep = step;
  if (heroAtRest(g) && g.player->sequence() == "idle") showWalk(g);
  g.player->xScale = (step < 0 ? -1.0f : 1.0f) * g.spriteScale;
}

// Leaves once (the visit asks for one switch at most), and only when the manager will take
// it, so a refused switch never leaves a stopped world behind.
void leave(FallGame& g, const char* scene) {
  if (g.visit.leaving() || g.engine.scenes().inTransition() || !sceneReady(g.shared, scene)) return;
  g.engine.audio().stop(engine::Audio::kAllChannels);
  g.world->stop();
  g.visit.leave(scene, {engine::Effect::Fade, 150});
}

TouchPhase keyPhase(const engine::KeyEvent& k) {
  if (!k.down) return TouchPhase::Ended;
  return k.repeat ? TouchPhase::Moved : TouchPhase::Began;
}

bool fallKey(FallGame& g, const engine::KeyEvent& k) {
  if (g.visit.leaving()) return false;
  const std::string& n = k.keyName;
  if (n == "Left" || n == "A") {
    moveLeft(g, keyPhase(k));
    return true;
  }
  if (n == "Right" || n == "D") {
    moveRight(g, keyPhase(k));
    return true;
  }
  if (n == "Space" || n == "Up") {
    if (k.down) playerJump(g, keyPhase(k));
    return true;
  }
  if (n == "Escape" || n == "P") {
    if (!k.down || k.repeat) return true;
    if (isPaused(g))
      resume(g);
    else if (g.isRunning)
      pause(g);
    return true;
  }
  return false;
}

template <class Fn>
void listen(FallGame& g, engine::DisplayObject* o, Fn fn) {
  g.objectListeners.emplace_back(o, o->addTouchListener(fn));
}

}  // namespace

void moveLeft(FallGame& g, TouchPhase phase) { walk(g, phase, -kWalkStep); }
void moveRight(FallGame& g, TouchPhase phase) { walk(g, phase, kWalkStep); }

void stop(FallGame& g, TouchPhase phase) {
  if (!ending(phase)) return;
  g.moveStep = 0;
  if (g.isRunning && g.jumps == 1) showIdle(g);
}

bool playerJump(FallGame& g, TouchPhase) {
  if (!g.isRunning) return false;
  if (heroAtRest(g)) {
    g.engine.audio().play(g.sounds.jump);
    const engine::Vec2 c = g.playerBody->position();
    g.playerBody->applyLinearImpulse(0, -kJumpImpulse, c.x, c.y);
    g.jumps -= 1;
    g.player->setSequence("jump");
    g.player->setFrame(1);
  }
  // The jump button keeps its touches: a jump never stops the walk.
  return true;
}

void pause(FallGame& g) {
  if (!g.isRunning || g.visit.leaving()) return;
  g.wasAnimating = g.player->isPlaying();
  g.isRunning = false;
  g.world->pause();
  g.engine.audio().pause(engine::Audio::kMusicChannel);
  g.player->pause();
  // The immunity is game time: what is left of its second waits for the resume.
  g.visit.timers().pauseAll();
  g.paused = true;
  g.btResume->alpha = 1;
  g.btQuit->alpha = 1;
  g.dim->alpha = kDimAlpha;
  g.pausedText->alpha = 1;
}

void resume(FallGame& g) {
  if (!isPaused(g) || g.visit.leaving()) return;
  g.world->resume();
  g.isRunning = true;
  g.btQuit->alpha = 0;
  if (g.wasAnimating) g.player->play();
  g.visit.timers().resumeAll();
  g.engine.audio().resume(engine::Audio::kMusicChannel, 2000);
  g.paused = false;
  g.btResume->alpha = 0;
  g.dim->alpha = 0;
  g.pausedText->alpha = 0;
}

void quit(FallGame& g) { leave(g, "minigame"); }
void reStart(FallGame& g) { leave(g, "restart"); }

void attachControls(FallGame& g) {
  FallGame* game = &g;
  listen(g, g.left, [game](const engine::TouchEvent& e) {
    moveLeft(*game, e.phase);
    return false;
  });
  listen(g, g.right, [game](const engine::TouchEvent& e) {
    moveRight(*game, e.phase);
    return false;
  });
  listen(g, g.up, [game](const engine::TouchEvent& e) { return playerJump(*game, e.phase); });
  listen(g, g.btPause, [game](const engine::TouchEvent&) {
    if (!game->isOver) pause(*game);  // its button is gone once the game is over
    return false;
  });
  listen(g, g.btResume, [game](const engine::TouchEvent&) {
    resume(*game);
    return false;
  });
  // From the pause, on a touch-down only: the touch that paused cannot also quit.
  listen(g, g.btQuit, [game](const engine::TouchEvent& e) {
    if (e.phase == TouchPhase::Began && isPaused(*game)) quit(*game);
    return false;
  });
  listen(g, g.btQuit2, [game](const engine::TouchEvent&) {
    if (game->isOver) quit(*game);
    return false;
  });
  listen(g, g.replay, [game](const engine::TouchEvent&) {
    if (game->isOver) reStart(*game);
    return false;
  });
  g.visit.onScreenTouch([game](const engine::TouchEvent& e) {
    stop(*game, e.phase);
    return false;
  });
  g.visit.onKey([game](const engine::KeyEvent& k) { return fallKey(*game, k); });
  // A window left in the middle of a game pauses it, as the pause button would.
  g.focusListener = g.engine.input().addSystemListener([game](engine::SystemEvent e) {
    if (e == engine::SystemEvent::FocusLost && game->isRunning && !game->isOver) pause(*game);
  });
}

void detachControls(FallGame& g) {
  for (auto& [object, id] : g.objectListeners) object->removeListener(id);
  g.objectListeners.clear();
  if (g.focusListener) g.engine.input().removeListener(g.focusListener);
  g.focusListener = 0;
}

}  // namespace brunt::game
