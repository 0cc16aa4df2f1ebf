#pragma once
// The run record `hero` and the run state of one run. Plain data: the run scene fills
// them at setup, the frame loop and the gameplay rules change them, nothing else owns them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite.hpp"
#include "game/run/course_table.hpp"

namespace brunt::game {

// The hero's state word. "normal" covers running and flying through a jump.
enum class HeroState { Normal, Ram, Stun, Fall };

constexpr std::string_view heroStateName(HeroState e) {
  switch (e) {
    case HeroState::Normal: return "normal";
    case HeroState::Ram: return "ram";
    case HeroState::Stun: return "stun";
    case HeroState::Fall: return "fall";
  }
  return "normal";
}

// The run record. The sprite shows the hero; these fields carry the run's values.
// The hero's vertical step: y grows by kFallBase - gravity - accel a frame.
inline constexpr double kGravity = -15;
inline constexpr double kFallBase = 2;

struct Hero {
  HeroState state = HeroState::Normal;
  double speed = 0;     // the hero's own speed: walls and speedometer read it
  double life = 0;      // set to maxLife at setup
  double energy = 0;    // set to maxEnergy at setup; a dash costs 32
  double score = 0;
  double money = 0;
  double accel = 0;     // upward push, worn down every frame
  double gravity = kGravity;
  bool throwing = false;  // the game's `throw`: the crash ends with the car thrown away
  bool fall = false;      // fell into a hole: the camera lets him go
  // Where he stands. x never changes; y is the truth the sprite mirrors (updatePlayer
  // copies it to the sprite every frame), kept in double so a jump peaks at 192.1 exactly.
  double x = 100;
  double y = 300;
  engine::Sprite* sprite = nullptr;
};

// The upgrade levels read at setup, already held inside their ranges.
struct UpgradeLevels {
  int speedLimit = 0;   // 0..6
  int lifeLimit = 0;    // 0..4
  int dashLimit = 0;    // 0..5
  int multiplier = 0;   // 0..4
  int startSpeed = 0;   // 0..3
  int hitSpeed = 0;     // 0..3
};

inline constexpr int kPoolSize = 5;

// The results the panel shows: Menu after a lost run, Next after a won one.
enum class Outcome { None, Lost, Won };  // nerds, cash pop-ups and hit puffs

// The road's events, by the number the trace shows (eventCode). A roll asks for one of
// Nerd .. Rocket; the walls are called by the distance; a broken wall leaves WallBroken for
// one block, which keeps the next roll back.
enum class RoadEvent : int {
  None = 0,
  WallBroken = 1,
  MiddleWall = 11,
  Nerd = 12,
  Car = 13,
  Hole = 14,
  Sign = 15,
  BigCoin = 16,
  EndWall = 17,
  Rocket = 18,
};

struct RunState {
  // From the upgrades.
  UpgradeLevels levels;
  double maxSpeed = 80;
  double maxLife = 50;
  double maxEnergy = 64;
  double cashFactor = 1;   // 0 on the endless course: it pays nothing
  double startSpeed = 30;
  double hitSpeed = 30;
  // The HUD's bar frames: "barreVie_" / "barreDash_" + level, drawn this wide.
  std::string lifeFrame = "0", dashFrame = "0";
  double lifeFrameWidth = 50, dashFrameWidth = 64;

  double runSpeed = 30;
  // The speed the speedometer reads, as updateSpeed leaves it (before the collisions change
  // the speeds); it holds through the frames that do not run it.
  double meterSpeed = 0;
  bool isPlaying = false;  // false until entered; pause clears it
  bool isDead = false;
  bool isFinished = false;
  double deathCountdown = 1200;  // -25 per dying frame
  double distance = 0;           // meters; +0.5 per road block put back
  double courseLength = 0;       // 0 on the endless course (it has none)
  double trackDistance = 0;      // the distance the last playing step began at: the track shows it
  double midPoint = 0;
  RoadEvent event = RoadEvent::None;  // what the next block put back brings (probe eventCode)
  int eventTimer = 0;                 // blocks it may still wait
  int check = 0;                      // the latest roll, 1..100
  double groundY = 375;               // the road's top; the road is flat
  bool onGround = false;
  bool wasOnGround = false;
  bool hasDynamite = false;
  bool hasBoost = false;

  // The controls as the rules see them. The HUD mirrors these; no rule reads a picture.
  bool jumpShown = true;    // the jump button (a hidden one takes no touch)
  bool dashShown = true;
  bool jumpLocked = false;  // btXJump shown: the jump is refused
  bool dashMarked = false;  // btXDash shown: it only tells the player
  bool paused = false;      // the pause menu (resume and back) is up
  bool midWarningShown = false;  // the middle wall's warning blinks until it is broken
  bool endWarningShown = false;  // and the end wall's
  bool hudFaded = false;    // the HUD has faded out at the end of the run
  bool runOver = false;     // a course that cannot be lost has ended: nothing more plays
  Outcome outcome = Outcome::None;

  // Pause memory.
  bool wasAnimating = false;
  std::array<bool, kPoolSize> cashWasAnimating{};

  // This run's counts and the achievement goals still missing (empty: already earned).
  int nerdCount = 0;
  int carCount = 0;
  int holeCount = 0;
  std::optional<double> nerdGoalLeft;
  std::optional<double> carGoalLeft;
  std::optional<double> holeGoalLeft;
  std::optional<double> meterGoalLeft;
  int goalsMet = 0;  // how many times a count has met its goal left in this run
};

}  // namespace brunt::game
