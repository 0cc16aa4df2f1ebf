#pragma once
// The pooled course objects of a run: made once by createPools when the scene is built,
// then either alive on the road or parked off screen, never made or destroyed while the
// run plays.
//
// Positions are kept here in double (x, y are the object's centre in `world`); the rules
// read and write these fields, and every update mirrors them to the display object, so a
// test or a rule can place an object by setting its fields and the picture follows on the
// next frame.
#include <array>

#include "engine/display.hpp"
#include "engine/sprite.hpp"

namespace brunt::game {

inline constexpr int kNerdCount = 5;     // nerds, cash pop-ups and hit puffs
inline constexpr int kBlockCount = 40;   // the road ring
inline constexpr int kMaxCars = 3;       // the cities use one, the tutorial's boxes three
inline constexpr double kParkX = -3000;  // where an object off duty waits
inline constexpr double kParkY = -3000;

// Sizes of the pictures the game does not size itself (content units): the pictures' own
// sizes, so nothing is squeezed; the flash covers a wide screen's margins too.
inline constexpr float kNerdWidth = 64, kNerdHeight = 104;
inline constexpr float kCarWidth = 212, kCarHeight = 102;
inline constexpr float kBoxWidth = 110, kBoxHeight = 104;
inline constexpr float kFlashWidth = 760, kFlashHeight = 400;

// A nerd of `nerdGroup`: frame 1 standing, frame 2 flying once rammed.
struct Nerd {
  engine::FrameList* view = nullptr;
  double x = kParkX, y = kParkY, rotation = 0;
  bool isAlive = false;
  bool isHit = false;  // already rammed: it flies off and gives nothing more
  double value = 1;    // money per nerd: 1 x cashFactor
};

// A cash pop-up of `moneyGroup` ("cash", played once where it was put); slot i belongs to
// nerd i. Not on the endless course (view stays null).
struct CashPopup {
  engine::Sprite* view = nullptr;
};

// A hit puff of `paffs` ("paf", played once where it was put); slot i belongs to nerd i.
struct Paff {
  engine::Sprite* view = nullptr;
};

// The wreck left by an explosion; hidden until the first one, then it scrolls away.
struct Debris {
  engine::Image* view = nullptr;
  double x = kParkX, y = kParkY;
  bool shown = false;
};

// The car of `carGroup`: two models, one picked for each appearance.
struct Car {
  engine::FrameList* view = nullptr;
  double x = kParkX, y = kParkY, rotation = 0;
  bool isAlive = false;
  bool threw = false;  // thrown away by the hero: it flies up and to the right
  double value = 5;    // money per wrecked car: 5 x cashFactor
  int model = 1;
};

// The hole of `holeGroup`. In Road 66 a harmless road picture; elsewhere the pit with its
// far rim `backHole` (drawn behind the hero, 57 higher).
struct Pit {
  engine::Image* view = nullptr;
  engine::Image* backHole = nullptr;  // null in Road 66
  double x = kParkX, y = kParkY;
  bool isAlive = false;
  bool isSkipped = false;  // it has passed x -300: a car or a sign may come again
};

// The sign: the post `post` behind the hero and the board (`panneauGroup`) in front.
struct Sign {
  engine::Image* post = nullptr;
  engine::Image* panneau = nullptr;
  double postX = kParkX, postY = kParkY;
  double x = kParkX, y = kParkY;  // the board
  bool isAlive = false;           // the board's flag; the post just follows it
};

// A road block of `blockGroup`; its picture is drawn once at setup and kept.
struct Block {
  engine::Image* view = nullptr;
  double x = 0, y = 375;
};

// The middle wall (`wall`, "middleWall") and the end wall ("endWall").
struct Wall {
  engine::Image* view = nullptr;
  double x = 1500, y = 1500;
  bool isAlive = false;
  bool destroyed = false;
};

// The big coin: always at y 175; its cool-down outlives its pass on the road.
struct BigCoin {
  engine::Sprite* view = nullptr;
  double x = 1000, y = 175;
  bool isAlive = false;
  bool isTaken = false;  // the cool-down runs
  int cooldown = 0;      // cool-down frames left
};

// The rocket (Paris and endless; view stays null elsewhere).
struct Rocket {
  engine::Sprite* view = nullptr;
  double x = 1000, y = 300;
  bool isAlive = false;
};

// The explosion: placed and played by the explosion effect, then it scrolls away.
struct Explosion {
  engine::Sprite* view = nullptr;
  double x = kParkX, y = kParkY;
  bool isAlive = false;  // true from the first explosion on
};

// The white screen flash, above everything.
struct Flash {
  engine::Image* view = nullptr;
};

struct Pools {
  Pools() = default;
  Pools(const Pools&) = delete;
  Pools& operator=(const Pools&) = delete;

  // The groups that hold the pools; the run scene stacks them into its layers.
  engine::Group* nerdGroup = nullptr;
  engine::Group* moneyGroup = nullptr;  // null on the endless course
  engine::Group* paffs = nullptr;
  engine::Group* carGroup = nullptr;
  engine::Group* holeGroup = nullptr;
  engine::Group* panneauGroup = nullptr;
  engine::Group* blockGroup = nullptr;

  std::array<Nerd, kNerdCount> nerds{};
  std::array<CashPopup, kNerdCount> money{};
  std::array<Paff, kNerdCount> paff{};
  Debris debris;
  // The car pool. Only the first `cars` of the course's play table are made; the cities'
  // one car is `car`.
  std::array<Car, kMaxCars> cars{};
  Car& car = cars[0];
  Pit pit;
  Sign sign;
  std::array<Block, kBlockCount> blocks{};
  Wall wall;     // the middle wall
  Wall endWall;
  BigCoin bigCoin;
  Rocket rocket;
  Explosion explosionCar;
  Flash boomFlash;
};

}  // namespace brunt::game
