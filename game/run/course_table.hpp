#pragma once
// What differs between the four courses. One run-scene design serves them all; each scene
// is registered with one of the constant tables below and never looks at its own name.
#include <string_view>

#include "game/data/progress.hpp"

namespace brunt::game {

enum class CourseId { Road66, Montreal, Paris, Endless };

struct CourseTable {
  CourseId id;
  std::string_view sceneName;  // "route66", "montreal", "paris", "endless"
  std::string_view pageName;   // in the newspaper files: "road66", "montreal", ...
  bool endless;                // no end wall, no money, walls every 400 m

  // Length and walls (meters). The endless course has no length: courseLength is 0.
  double courseLength;
  double midPoint;
  bool hasEndWall;

  // Money and progress keys; an empty name means the course has none.
  std::string_view currencyCode;   // " US", " CAN", " EUR"
  const CourseRecord* record;      // what it keeps of its runs: wallet, best score, mark, completion
  std::string_view hudLabel;       // picture beside the second counter
  bool nextLeadsToEnding;          // Paris: Next shows the ending while credit is not 1
  std::string_view music;

  // Scenery and road.
  std::string_view sceneryFolder;  // "decors/road66/", ...
  std::string_view roadTilePrefix; // + k + ".png"
  int roadTileCount;
  float roadTileWidth, roadTileHeight;
  float blockSpacing;              // block n starts at n * spacing - 200
  int warningNumber;               // "interface/midlevel_" + n + ".png"
  float dashbarOffset;             // the dash frame's top sits this far above the bottom edge
  float moneyTextOffset;           // the money text's left edge, from the centre x

  // Obstacles and collisions.
  std::string_view nerdFolder;     // "pietons/road66/" + "geek_" + i + "_arme.png"
  float nerdLeaveX;                // a nerd leaves the road below this x
  int nerdHitSounds;               // "hit_01" .. "hit_0n"
  float puffYOffset;               // the hit puff's place relative to the nerd
  bool paysMoney;                  // nerds, cars, coin and walls give money
  bool hasCashPopups;
  std::string_view carFolder;      // "obstacle/road66/" + "car_1.png"
  bool holeKills;                  // false: Road 66's hole is a harmless road picture
  std::string_view holeFront;      // the pit (or Road 66's decoration)
  float holeFrontWidth, holeFrontHeight;
  std::string_view holeBack;       // the far rim `backHole`; empty in Road 66
  float holeBackWidth, holeBackHeight;
  float holeParkX;                 // the hole is parked once its x is below this
  bool clearanceByHole;            // nerds and signs are kept off a live hole
  std::string_view signFolder;     // "obstacle/<city>/" + "panneau.png", "affiche.png"
  float signPostY, signBoardY;
  bool marksOnKnockdown;           // car and sign knock-downs show the disabled marks
  bool hasRocket;
  std::string_view midWallImage;
  float midWallWidth, midWallHeight;
  float midWallZoneStart;          // the wall's reach begins at wall x - this
  double midWallSpeed;             // the hero's speed needed to break it
  float midWallDebris;             // the debris lands this far below the wall
  float midWallLift;               // the wall stands at groundY - this
  bool midWallStaysDestroyed;      // cities: a broken mid wall stays broken, +20 money
  std::string_view wallSound;      // "sound/boomFin_2.mp3" or "sound/boom_2.mp3"
  std::string_view endWallImage;
  double endWallSpeed;
  bool endWallDebris;              // false (Paris): no debris, the explosion low
  float endWallDebrisOffset;

  // Course generation.
  float carSpawnX, holeSpawnX, signPostSpawnX;
};

inline constexpr CourseTable kRoute66{
    .id = CourseId::Road66, .sceneName = "route66", .pageName = "road66", .endless = false,
    .courseLength = 900, .midPoint = 450, .hasEndWall = true,
    .currencyCode = " US", .record = &kRoad66Record, .hudLabel = "interface/us.png",
    .nextLeadsToEnding = false, .music = "music/country.mp3",
    .sceneryFolder = "decors/road66/", .roadTilePrefix = "decors/road66/route_", .roadTileCount = 6,
    .roadTileWidth = 42, .roadTileHeight = 150, .blockSpacing = 41, .warningNumber = 1,
    .dashbarOffset = 62.3f, .moneyTextOffset = -95,
    .nerdFolder = "pietons/road66/", .nerdLeaveX = -210, .nerdHitSounds = 3, .puffYOffset = 0,
    .paysMoney = true, .hasCashPopups = true, .carFolder = "obstacle/road66/",
    .holeKills = false, .holeFront = "obstacle/road66/route66.png", .holeFrontWidth = 161, .holeFrontHeight = 79,
    .holeBack = "", .holeBackWidth = 0, .holeBackHeight = 0, .holeParkX = -1000, .clearanceByHole = false,
    .signFolder = "obstacle/road66/", .signPostY = 175, .signBoardY = 175, .marksOnKnockdown = true,
    .hasRocket = false, .midWallImage = "obstacle/road66/midLevel.png", .midWallWidth = 244, .midWallHeight = 280,
    .midWallZoneStart = 140, .midWallSpeed = 80, .midWallDebris = 85, .midWallLift = 100,
    .midWallStaysDestroyed = true, .wallSound = "sound/boomFin_2.mp3",
    .endWallImage = "obstacle/road66/nerdsCar.png", .endWallSpeed = 100, .endWallDebris = true,
    .endWallDebrisOffset = 75, .carSpawnX = 850, .holeSpawnX = 800, .signPostSpawnX = 900};

inline constexpr CourseTable kMontreal{
    .id = CourseId::Montreal, .sceneName = "montreal", .pageName = "montreal", .endless = false,
    .courseLength = 1500, .midPoint = 750, .hasEndWall = true,
    .currencyCode = " CAN", .record = &kMontrealRecord, .hudLabel = "interface/can.png",
    .nextLeadsToEnding = false, .music = "music/sanctify.mp3",
    .sceneryFolder = "decors/montreal/", .roadTilePrefix = "decors/montreal/trottoir_", .roadTileCount = 2,
    .roadTileWidth = 40, .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 2,
    .dashbarOffset = 62.5f, .moneyTextOffset = -95,
    .nerdFolder = "pietons/montreal/", .nerdLeaveX = -200, .nerdHitSounds = 2, .puffYOffset = 0,
    .paysMoney = true, .hasCashPopups = true, .carFolder = "obstacle/montreal/",
    .holeKills = true, .holeFront = "obstacle/montreal/trouBas.png", .holeFrontWidth = 230, .holeFrontHeight = 122,
    .holeBack = "obstacle/montreal/trouHaut.png", .holeBackWidth = 178, .holeBackHeight = 46, .holeParkX = -2000,
    .clearanceByHole = true, .signFolder = "obstacle/montreal/", .signPostY = 173, .signBoardY = 178,
    .marksOnKnockdown = true, .hasRocket = false, .midWallImage = "obstacle/montreal/midLevel.png",
    .midWallWidth = 248, .midWallHeight = 257, .midWallZoneStart = 120, .midWallSpeed = 120, .midWallDebris = 65,
    .midWallLift = 75, .midWallStaysDestroyed = true, .wallSound = "sound/boomFin_2.mp3",
    .endWallImage = "obstacle/montreal/nerdsCar.png", .endWallSpeed = 140, .endWallDebris = true,
    .endWallDebrisOffset = 75, .carSpawnX = 850, .holeSpawnX = 850, .signPostSpawnX = 1200};

inline constexpr CourseTable kParis{
    .id = CourseId::Paris, .sceneName = "paris", .pageName = "paris", .endless = false,
    .courseLength = 1800, .midPoint = 900, .hasEndWall = true,
    .currencyCode = " EUR", .record = &kParisRecord, .hudLabel = "interface/eur.png",
    .nextLeadsToEnding = true, .music = "music/rideithard.mp3",
    .sceneryFolder = "decors/paris/", .roadTilePrefix = "decors/paris/trottoir_", .roadTileCount = 2,
    .roadTileWidth = 40, .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 3,
    .dashbarOffset = 62.5f, .moneyTextOffset = -95,
    .nerdFolder = "pietons/paris/", .nerdLeaveX = -200, .nerdHitSounds = 2, .puffYOffset = -10,
    .paysMoney = true, .hasCashPopups = true, .carFolder = "obstacle/paris/",
    .holeKills = true, .holeFront = "obstacle/paris/trouBas.png", .holeFrontWidth = 218, .holeFrontHeight = 122,
    .holeBack = "obstacle/paris/trouHaut.png", .holeBackWidth = 178, .holeBackHeight = 46, .holeParkX = -2000,
    .clearanceByHole = true, .signFolder = "obstacle/montreal/", .signPostY = 173, .signBoardY = 178,
    .marksOnKnockdown = true, .hasRocket = true, .midWallImage = "obstacle/paris/midLevel.png",
    .midWallWidth = 252, .midWallHeight = 281, .midWallZoneStart = 120, .midWallSpeed = 160, .midWallDebris = 65,
    .midWallLift = 75, .midWallStaysDestroyed = true, .wallSound = "sound/boom_2.mp3",
    .endWallImage = "obstacle/paris/nerdsCar.png", .endWallSpeed = 180, .endWallDebris = false,
    .endWallDebrisOffset = 75, .carSpawnX = 800, .holeSpawnX = 800, .signPostSpawnX = 1200};

inline constexpr CourseTable kEndless{
    .id = CourseId::Endless, .sceneName = "endless", .pageName = "endless", .endless = true,
    .courseLength = 0, .midPoint = 400, .hasEndWall = false,
    .currencyCode = "", .record = &kEndlessRecord, .hudLabel = "interface/distance.png",
    .nextLeadsToEnding = false, .music = "music/sanctify.mp3",
    .sceneryFolder = "decors/montreal/", .roadTilePrefix = "decors/montreal/trottoir_", .roadTileCount = 2,
    .roadTileWidth = 40, .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 2,
    .dashbarOffset = 62.5f, .moneyTextOffset = -72,
    .nerdFolder = "pietons/endless/", .nerdLeaveX = -200, .nerdHitSounds = 2, .puffYOffset = 0,
    .paysMoney = false, .hasCashPopups = false, .carFolder = "obstacle/endless/",
    .holeKills = true, .holeFront = "obstacle/endless/trouBas.png", .holeFrontWidth = 230, .holeFrontHeight = 122,
    .holeBack = "obstacle/endless/trouHaut.png", .holeBackWidth = 178, .holeBackHeight = 46, .holeParkX = -2000,
    .clearanceByHole = true, .signFolder = "obstacle/montreal/", .signPostY = 173, .signBoardY = 178,
    .marksOnKnockdown = false, .hasRocket = true, .midWallImage = "obstacle/montreal/midLevel.png",
    .midWallWidth = 255, .midWallHeight = 244, .midWallZoneStart = 120, .midWallSpeed = 120, .midWallDebris = 65,
    .midWallLift = 75, .midWallStaysDestroyed = false, .wallSound = "sound/boom_2.mp3",
    .endWallImage = "obstacle/montreal/nerdsCar.png", .endWallSpeed = 0, .endWallDebris = false, .endWallDebrisOffset = 0,
    .carSpawnX = 850, .holeSpawnX = 850, .signPostSpawnX = 1200};

inline constexpr const CourseTable* kCourses[] = {&kRoute66, &kMontreal, &kParis, &kEndless};

// The table of a scene name; null for a name that is not a course.
constexpr const CourseTable* findCourse(std::string_view sceneName) {
  for (const CourseTable* c : kCourses)
    if (c->sceneName == sceneName) return c;
  return nullptr;
}

}  // namespace brunt::game
