#pragma once
// What the playing bot knows of a run and how it chooses a move.
//
// The bot plays like a careful player who knows the rules of the road: it looks at what is
// on the screen (the hero, the nerds, cars, signs, holes, rockets, walls and the big coin,
// where they stand and how fast the road goes), plays each possible move forward in its
// head for the next second and a half, and picks the one that hurts least. It never sees
// what is not on the screen yet, nor the dice.
//
// Coordinates are the run's world units: the hero runs at x 100, the road's top is at 375
// and a hero on the road stands at y 300; the world scrolls a sixth of the run speed a frame.
#include <vector>

namespace brunt::app::bot {

enum class Kind { Nerd, Car, Sign, Hole, Rocket, MidWall, EndWall, Coin };

struct Thing {
  Kind kind;
  double x = 0, y = 0;
};

// What differs from course to course, as a player learns it.
struct CourseRules {
  bool holesKill = true;       // Road 66's holes are painted on the road
  double midWallSpeed = 80;    // the speed a dash needs to break the walls
  double endWallSpeed = 100;
  double midWallReach = 140;   // the middle wall is hit from x - this
};

struct Seen {
  double runSpeed = 0, maxSpeed = 80;
  double energy = 0;
  double heroY = 300;
  bool onGround = true;
  bool wasOnGround = true;     // on the road the frame before too
  bool normal = true;          // running or jumping, not dashing, not down
  bool jumpLocked = false;     // the jump's cross is shown
  int dashFramesLeft = 0;      // while dashing: frames until the dash ends
  double dashSpeed = 0;        // while dashing: the speed the walls see
  double accel = 0;            // what is left of the last jump's lift (the bot remembers its jumps)
  bool hasBoost = false, hasDynamite = false;
  bool wallAhead = false;      // a warning is up or a wall is on the screen: keep a dash for it
  std::vector<Thing> things;
};

enum class Move { None, Jump, Dash, BoostDash, Dynamite };

struct Decision {
  Move move = Move::None;
  int target = -1;  // the car for the dynamite: an index into Seen::things
};

// What a move leads to over the next frames: lower is better.
double outcome(const CourseRules& course, const Seen& seen, Move move, int atFrame);

Decision decide(const CourseRules& course, const Seen& seen);

inline constexpr int kDashFrames = 15;     // 500 ms
inline constexpr double kDashCost = 32;
inline constexpr int kHorizon = 48;        // frames looked ahead

}  // namespace brunt::app::bot
