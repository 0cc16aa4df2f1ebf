#pragma once
// BruntFall, the 8-bit free-fall game: the hero walks and jumps on the ground of a 512 x 384
// field while screens, cars and nerds fall; coins and hearts hang in mid-air.
//
// Physics units. The world counts 30 content units to the metre (engine::kUnitsPerMetre):
// gravity 20 is 20 m/s² (600 units/s²), the hero's 40 x 80 box of density 0.015 weighs
// 0.053 kg, and his jump impulse of 0.6 N·s starts him upwards at 11.25 m/s, 337.5 units/s.
// That lifts his box by about 95 units: from standing (top edge at 251) its top reaches
// about 156, well above the pickups hanging at y = 200 (their lowest edges at 212 and 218).
//
// At rest. The solver leaves crumbs of speed on a body that stands on the ground; a
// vertical speed under kRestSpeed counts as exactly 0 for the jump and the idle pose. Each
// step of gravity adds 20 units/s, and on the way up the speed passes 0 at the top of the
// jump no closer than 2.5 units/s, so the threshold never gives a jump in mid-air.
//
// One visit of the scene owns one FallGame: the world, every body, picture and pool, and
// through its SceneVisit the immunity timer, the tick, the listeners and the one switch.
// Nothing is created while the game runs.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_template.hpp"
#include "game/game.hpp"

namespace brunt::game {

class OutlineSet;

inline constexpr float kRestSpeed = 1.0f;  // content units a second
inline constexpr float kJumpImpulse = 0.6f;
inline constexpr int kWalkStep = 7;
inline constexpr int kImmunityMs = 1000;
inline constexpr int kGoalScore = 25000;
inline constexpr float kPickupY = 200;
inline constexpr float kDimAlpha = 0.6f;  // the world behind the pause and the end
inline constexpr float kParkedX = -500;
// The hero's frames are 60 units wide; he wraps around the field while all of him shows,
// never under the cabinet's sides.
inline constexpr float kHeroFrameW = 60;

// fallEvent: what appears next (0: nothing pending).
enum FallEvent { kNoEvent = 0, kScreenEvent = 1, kCarEvent = 2, kCoinEvent = 3, kNerdEvent = 4, kHeartEvent = 5 };

// A falling obstacle of a pool: a static body moved by position every frame.
struct Obstacle {
  std::string name;  // "screen1", "car2", ...
  engine::DisplayObject* view = nullptr;
  engine::Body* body = nullptr;
  bool isAlive = false;  // falling now
  bool isHit = false;    // touched the hero: retired on the next tick
};

struct ObstaclePool {
  std::vector<Obstacle> items;  // in creation order
  float spin = 0;               // degrees a frame
  float limit = 0;              // leaves the field when y exceeds it
  engine::Vec2 waitAt;          // where it waits after leaving
};

struct Pickup {
  std::string name;  // "coin", "heart"
  engine::DisplayObject* view = nullptr;
  engine::Body* body = nullptr;
  bool isAlive = false;
  bool taken = false;  // taken: retired on the next tick
};

struct FallSounds {
  engine::SoundHandle music = engine::kNoSound, hit = engine::kNoSound, coin = engine::kNoSound,
                      jump = engine::kNoSound, heart = engine::kNoSound, gameOver = engine::kNoSound;
};

// One game, the values of one visit of the scene (its SceneVisit is `visit`).
struct FallGame : VisitValues {
  FallGame(Shared& s, engine::Group& v) : VisitValues(s, v), shared(s), engine(s.engine), view(v), place(s.engine, v) {}
  Shared& shared;
  engine::Engine& engine;
  engine::Group& view;
  SceneBuilder place;
  std::unique_ptr<engine::PhysicsWorld> world;

  // The hero and his two fields.
  engine::Sprite* player = nullptr;
  engine::Body* playerBody = nullptr;
  float spriteScale = 1;  // 0.5 with the double-resolution sheet
  int life = 3;
  int score = 0;

  engine::Body* ground = nullptr;
  ObstaclePool screenPool, carPool, nerdPool;
  Pickup coin, heart;

  int moveStep = 0;
  int jumps = 0;
  int fallSpeed = 18;
  int fallEvent = kNoEvent;
  bool isRunning = true;
  bool scoreAchievement = false;
  bool isOver = false;
  bool paused = false;        // by the player (the pause button, a key, the window's focus)
  bool immune = false;        // hurt less than a second ago: nothing hurts him (he shows at 0.7)
  bool wasAnimating = false;  // the hero's animation when the game was paused
  engine::TimerId alphaTimer = 0;  // the immunity, in the visit's timer group

  // Pictures and controls.
  engine::FrameList* lifeGauge = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Sprite* goalUnlock = nullptr;
  engine::DisplayObject *left = nullptr, *right = nullptr, *up = nullptr;
  engine::DisplayObject *btPause = nullptr, *btQuit = nullptr, *btResume = nullptr;
  engine::DisplayObject *gameOver = nullptr, *replay = nullptr, *btQuit2 = nullptr;
  // Over the world while paused or over: the dim, "PAUSED", and the end's score and best.
  engine::DisplayObject* dim = nullptr;
  engine::Text *pausedText = nullptr, *finalScore = nullptr, *bestScore = nullptr, *newBest = nullptr;
  std::shared_ptr<engine::ImageSheet> heroSheet;

  FallSounds sounds;
  std::vector<std::pair<engine::DisplayObject*, engine::ListenerId>> objectListeners;
  engine::ListenerId focusListener = 0;
};

// Building (bruntfall_build.cpp): every picture, body and pool of a new game.
void buildFallGame(FallGame& g, const OutlineSet* outlines);

// The rules (bruntfall_rules.cpp).
void update(FallGame& g);  // the per-frame tick
void playerCollision(FallGame& g, engine::Body& other);
void onCollision(FallGame& g, engine::Body& a, engine::Body& b);
// The hero's vertical speed as the rules see it: exactly 0 at rest.
float heroVy(const FallGame& g);
bool heroAtRest(const FallGame& g);
void showIdle(FallGame& g);
void showWalk(FallGame& g);

// The controls (bruntfall_controls.cpp).
void attachControls(FallGame& g);
void detachControls(FallGame& g);
void moveLeft(FallGame& g, engine::TouchPhase phase);
void moveRight(FallGame& g, engine::TouchPhase phase);
void stop(FallGame& g, engine::TouchPhase phase);
// True when the touch is kept for the jump button (while the game runs).
bool playerJump(FallGame& g, engine::TouchPhase phase);
void pause(FallGame& g);
void resume(FallGame& g);
void quit(FallGame& g);
void reStart(FallGame& g);

}  // namespace brunt::game
