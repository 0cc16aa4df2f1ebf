#pragma once
// What a course is, as data: what it looks like (pictures, scenery, music) and how it plays
// (speeds and caps, drain, dash cost, collision effects, where its events come from, what
// its endings write). The four courses and the tutorial are five pairs of these tables over
// one run; the rules read the tables, never a course's name or id.
#include <span>
#include <string_view>

#include "game/data/progress.hpp"
#include "game/run/course_scenery.hpp"

namespace brunt::game {

enum class CourseId { Road66, Montreal, Paris, Endless, Tutorial };

// The hero's sheets that differ between courses; the knock-down, throw and victory sheets
// are always the runner's own.
struct HeroLook {
  std::string_view runSheet, jumpSheet, dashSheet;
  int jumpMs;          // one pass of "jumping"
  bool hasDeathSheet;  // "mort": without it a landing always plays "running"
  bool cheers;         // a won course ends on "victory"; otherwise his animation just stops
};

inline constexpr HeroLook kRunnerHero{"player/courir_v4.png", "player/saut_v3.png", "player/dash_v1.png", 150, true, true};
inline constexpr HeroLook kScratchHero{"tutorial/scratchRun.png", "tutorial/scratchJump.png",
                                       "tutorial/scratchDash.png", 300, false, false};

struct CourseLook {
  std::string_view pageName;        // in the newspaper files: "road66", "montreal", ...
  std::string_view currencyCode;    // " US", " CAN", " EUR"
  std::string_view hudLabel;        // picture beside the second counter
  std::string_view music;

  // Scenery and road.
  std::string_view sceneryFolder;   // "decors/road66/", ...
  std::string_view roadTilePrefix;  // + k + ".png"
  std::string_view singleRoadTile;  // every block shows this one picture (no tile is dealt)
  int roadTileCount;
  float roadTileWidth, roadTileHeight;
  float blockSpacing;               // block n starts at n * spacing - 200
  int warningNumber;                // "interface/midlevel_" + n + ".png"
  float dashbarOffset;              // the dash frame's top sits this far above the bottom edge
  float moneyTextOffset;            // the money text's left edge, from the centre x
  bool hudCounters;                 // score and money texts, the warnings and the goal badge
  bool resultsNumbers;              // the results page shows distance, score and money
  bool resultsShop;                 // the results page offers the shop
  bool resultsNextStop = false;     // the results page says where the player goes next

  HeroLook hero;

  // Obstacles.
  std::string_view nerdFolder;      // "pietons/road66/" + "geek_" + i + "_arme.png"
  std::string_view nerdImage;       // when set, both frames of every nerd show this picture
  int nerdHitFirst;                 // the ramming sounds are "hit_0<first>" ..
  int nerdHitSounds;                // .. and the n - 1 after it
  float puffYOffset;                // the hit puff's place relative to the nerd
  bool hasCashPopups;
  std::string_view carFolder;       // "obstacle/road66/" + "car_1.png"
  std::string_view carImage;        // when set, both frames of every car show this picture
  std::string_view holeFront;       // the pit (or Road 66's decoration)
  float holeFrontWidth, holeFrontHeight;
  std::string_view holeBack;        // the far rim `backHole`; empty in Road 66
  float holeBackWidth, holeBackHeight;
  std::string_view signFolder;      // "obstacle/<city>/" + "panneau.png", "affiche.png"
  std::string_view midWallImage;
  float midWallWidth, midWallHeight;
  std::string_view wallSound;       // "sound/boomFin_2.mp3" or "sound/boom_2.mp3"
  std::string_view endWallImage;

  // The scenery rings from back to front (none: the sky alone, fixed).
  std::span<const SceneryRing> scenery;
};

// Where the road's events come from.
enum class EventSource {
  Scheduler,  // the cities: random rolls, the middle wall, the end wall
  Endless,    // random rolls and a wall every 400 m
  Script,     // nothing random: the course's own script (the tutorial's panels) puts things on the road
};

// What happens when the hero meets a car of the pool.
enum class CarRule {
  Car,  // a front zone (wreck it dashing, or crash and throw it) and a body zone (crash)
  Box,  // one zone: smashed dashing, or a bump that costs life and sets the speed back
};

// The run values of a course that does not read the upgrades.
struct RunValues {
  double startSpeed = 0, maxSpeed = 0;
  double life = 0, maxLife = 0;
  double energy = 0, maxEnergy = 0;
  double hitSpeed = 0;
  // The HUD's bar frames ("barreVie_" / "barreDash_" + frame) and their drawn widths.
  std::string_view lifeFrame, dashFrame;
  double lifeFrameWidth = 0, dashFrameWidth = 0;
};

struct CoursePlay {
  bool endless;                // no end wall, no money, walls every 400 m
  // Length and walls (meters). The endless course has no length: courseLength is 0. Its
  // value is also the scale of the progress track.
  double courseLength;
  double midPoint;
  bool hasEndWall;

  // Run values: from the bought upgrades, or fixed.
  bool readsUpgrades;
  RunValues fixed;
  double lifeDrain;            // per playing frame
  double dashCost;             // a dash needs and costs this much energy
  double obstacleDivisor;      // nerds and cars move runSpeed / this per frame

  // Collision effects.
  double nerdLeaveX;           // a nerd leaves the road below this x
  double nerdEnergy;           // energy for a rammed nerd
  double nerdScore;            // score for a rammed nerd
  bool countsRun;              // counts and goals of the achievements
  int cars;                    // cars in the pool
  bool paysMoney;              // nerds, cars, coin and walls give money
  CarRule carRule;
  bool holeKills;              // false: Road 66's hole is a harmless road picture
  double holeParkX;            // the hole is parked once its x is below this
  bool clearanceByHole;        // nerds and signs are kept off a live hole
  double signPostY, signBoardY;
  bool marksOnKnockdown;       // car and sign knock-downs show the disabled marks
  bool getUpHidesMarks;        // getting up clears both disabled marks
  bool getUpShowsControls;     // getting up shows the jump and dash buttons
  bool hasRocket;
  double midWallZoneStart;     // the wall's reach begins at wall x - this
  double midWallSpeed;         // the hero's speed needed to break it
  double midWallDebris;        // the debris lands this far below the wall
  double midWallLift;          // the wall stands at groundY - this
  bool midWallStaysDestroyed;  // cities: a broken mid wall stays broken, +20 money
  double endWallSpeed;
  bool endWallDebris;          // false (Paris): no debris, the explosion low
  double endWallDebrisOffset;

  // Course generation.
  EventSource events;
  double carSpawnX, holeSpawnX, signPostSpawnX;
  bool keepsScore;             // road blocks score 0.1 each

  // The controller's differences.
  bool canDie;                 // life at 0 loses the run; otherwise it only ends it
  bool speedometerReadsRunSpeed;  // otherwise the hero's own speed
  bool endDashAtCapOnly;       // the dash gives its speed back only while at the cap or above

  // Endings and what they write.
  bool writesProgress;         // money, best score, flag and counters
  const CourseRecord* record;      // what it keeps of its runs: completion ("road66", ..., "tutorial"),
                                   // and where it writes progress, wallet, best score and mark
  bool nextLeadsToEnding;          // Paris: Next shows the ending while credit is not 1
  bool quitFromPauseCompletes;     // quitting from the pause counts the course as done (the tutorial)
};

// One course: its look and its rules, under the scene name it is registered with.
struct CourseTable : CourseLook, CoursePlay {
  CourseId id;
  std::string_view sceneName;  // "route66", "montreal", "paris", "endless", "tutorial"
};

inline constexpr CourseLook kRoute66Look{
    .pageName = "road66", .currencyCode = " US", .hudLabel = "interface/us.png", .music = "music/country.mp3",
    .sceneryFolder = "decors/road66/", .roadTilePrefix = "decors/road66/route_", .singleRoadTile = "", .roadTileCount = 6,
    .roadTileWidth = 42, .roadTileHeight = 150, .blockSpacing = 41, .warningNumber = 1, .dashbarOffset = 62.3f,
    .moneyTextOffset = -95, .hudCounters = true, .resultsNumbers = true,
    .resultsShop = true, .hero = kRunnerHero, .nerdFolder = "pietons/road66/", .nerdImage = "",
    .nerdHitFirst = 1, .nerdHitSounds = 3, .puffYOffset = 0, .hasCashPopups = true,
    .carFolder = "obstacle/road66/", .carImage = "", .holeFront = "obstacle/road66/route66.png",
    .holeFrontWidth = 161, .holeFrontHeight = 79, .holeBack = "", .holeBackWidth = 0, .holeBackHeight = 0,
    .signFolder = "obstacle/road66/", .midWallImage = "obstacle/road66/midLevel.png", .midWallWidth = 244,
    .midWallHeight = 280, .wallSound = "sound/boomFin_2.mp3", .endWallImage = "obstacle/road66/nerdsCar.png",
    .scenery = kRoad66Scenery};

inline constexpr CoursePlay kRoute66Play{
    .endless = false, .courseLength = 900, .midPoint = 450, .hasEndWall = true, .readsUpgrades = true,
    .fixed = {}, .lifeDrain = 0.06, .dashCost = 32, .obstacleDivisor = 6, .nerdLeaveX = -210, .nerdEnergy = 3,
    .nerdScore = 50, .countsRun = true, .cars = 1, .paysMoney = true, .carRule = CarRule::Car, .holeKills = false,
    .holeParkX = -1000, .clearanceByHole = false, .signPostY = 175, .signBoardY = 175, .marksOnKnockdown = true,
    .getUpHidesMarks = true, .getUpShowsControls = false, .hasRocket = false, .midWallZoneStart = 140,
    .midWallSpeed = 80, .midWallDebris = 85, .midWallLift = 100, .midWallStaysDestroyed = true,
    .endWallSpeed = 100, .endWallDebris = true, .endWallDebrisOffset = 75, .events = EventSource::Scheduler,
    .carSpawnX = 850, .holeSpawnX = 800, .signPostSpawnX = 900, .keepsScore = true, .canDie = true,
    .speedometerReadsRunSpeed = false, .endDashAtCapOnly = false, .writesProgress = true,
    .record = &kRoad66Record,
    .nextLeadsToEnding = false, .quitFromPauseCompletes = false};

inline constexpr CourseTable kRoute66{kRoute66Look, kRoute66Play, CourseId::Road66, "route66"};

inline constexpr CourseLook kMontrealLook{
    .pageName = "montreal", .currencyCode = " CAN", .hudLabel = "interface/can.png",
    .music = "music/sanctify.mp3", .sceneryFolder = "decors/montreal/",
    .roadTilePrefix = "decors/montreal/trottoir_", .singleRoadTile = "", .roadTileCount = 2, .roadTileWidth = 40,
    .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 2, .dashbarOffset = 62.5f,
    .moneyTextOffset = -95, .hudCounters = true, .resultsNumbers = true,
    .resultsShop = true, .hero = kRunnerHero, .nerdFolder = "pietons/montreal/", .nerdImage = "",
    .nerdHitFirst = 1, .nerdHitSounds = 2, .puffYOffset = 0, .hasCashPopups = true,
    .carFolder = "obstacle/montreal/", .carImage = "", .holeFront = "obstacle/montreal/trouBas.png",
    .holeFrontWidth = 230, .holeFrontHeight = 122, .holeBack = "obstacle/montreal/trouHaut.png",
    .holeBackWidth = 178, .holeBackHeight = 46, .signFolder = "obstacle/montreal/",
    .midWallImage = "obstacle/montreal/midLevel.png", .midWallWidth = 248, .midWallHeight = 257,
    .wallSound = "sound/boomFin_2.mp3", .endWallImage = "obstacle/montreal/nerdsCar.png",
    .scenery = kMontrealScenery};

inline constexpr CoursePlay kMontrealPlay{
    .endless = false, .courseLength = 1500, .midPoint = 750, .hasEndWall = true, .readsUpgrades = true,
    .fixed = {}, .lifeDrain = 0.06, .dashCost = 32, .obstacleDivisor = 6, .nerdLeaveX = -200, .nerdEnergy = 3,
    .nerdScore = 50, .countsRun = true, .cars = 1, .paysMoney = true, .carRule = CarRule::Car, .holeKills = true,
    .holeParkX = -2000, .clearanceByHole = true, .signPostY = 173, .signBoardY = 178, .marksOnKnockdown = true,
    .getUpHidesMarks = true, .getUpShowsControls = false, .hasRocket = false, .midWallZoneStart = 120,
    .midWallSpeed = 120, .midWallDebris = 65, .midWallLift = 75, .midWallStaysDestroyed = true,
    .endWallSpeed = 140, .endWallDebris = true, .endWallDebrisOffset = 75, .events = EventSource::Scheduler,
    .carSpawnX = 850, .holeSpawnX = 850, .signPostSpawnX = 1200, .keepsScore = true, .canDie = true,
    .speedometerReadsRunSpeed = false, .endDashAtCapOnly = false, .writesProgress = true,
    .record = &kMontrealRecord, .nextLeadsToEnding = false, .quitFromPauseCompletes = false};

inline constexpr CourseTable kMontreal{kMontrealLook, kMontrealPlay, CourseId::Montreal, "montreal"};

inline constexpr CourseLook kParisLook{
    .pageName = "paris", .currencyCode = " EUR", .hudLabel = "interface/eur.png",
    .music = "music/rideithard.mp3", .sceneryFolder = "decors/paris/",
    .roadTilePrefix = "decors/paris/trottoir_", .singleRoadTile = "", .roadTileCount = 2, .roadTileWidth = 40, .roadTileHeight = 150,
    .blockSpacing = 39, .warningNumber = 3, .dashbarOffset = 62.5f, .moneyTextOffset = -95, .hudCounters = true, .resultsNumbers = true,
    .resultsShop = true, .hero = kRunnerHero,
    .nerdFolder = "pietons/paris/", .nerdImage = "", .nerdHitFirst = 1, .nerdHitSounds = 2, .puffYOffset = -10,
    .hasCashPopups = true, .carFolder = "obstacle/paris/", .carImage = "",
    .holeFront = "obstacle/paris/trouBas.png", .holeFrontWidth = 218, .holeFrontHeight = 122,
    .holeBack = "obstacle/paris/trouHaut.png", .holeBackWidth = 178, .holeBackHeight = 46,
    .signFolder = "obstacle/montreal/", .midWallImage = "obstacle/paris/midLevel.png", .midWallWidth = 252,
    .midWallHeight = 281, .wallSound = "sound/boom_2.mp3", .endWallImage = "obstacle/paris/nerdsCar.png",
    .scenery = kParisScenery};

inline constexpr CoursePlay kParisPlay{
    .endless = false, .courseLength = 1800, .midPoint = 900, .hasEndWall = true, .readsUpgrades = true,
    .fixed = {}, .lifeDrain = 0.06, .dashCost = 32, .obstacleDivisor = 6, .nerdLeaveX = -200, .nerdEnergy = 3,
    .nerdScore = 50, .countsRun = true, .cars = 1, .paysMoney = true, .carRule = CarRule::Car, .holeKills = true,
    .holeParkX = -2000, .clearanceByHole = true, .signPostY = 173, .signBoardY = 178, .marksOnKnockdown = true,
    .getUpHidesMarks = true, .getUpShowsControls = false, .hasRocket = true, .midWallZoneStart = 120,
    .midWallSpeed = 160, .midWallDebris = 65, .midWallLift = 75, .midWallStaysDestroyed = true,
    .endWallSpeed = 180, .endWallDebris = false, .endWallDebrisOffset = 75, .events = EventSource::Scheduler,
    .carSpawnX = 800, .holeSpawnX = 800, .signPostSpawnX = 1200, .keepsScore = true, .canDie = true,
    .speedometerReadsRunSpeed = false, .endDashAtCapOnly = false, .writesProgress = true,
    .record = &kParisRecord,
    .nextLeadsToEnding = true, .quitFromPauseCompletes = false};

inline constexpr CourseTable kParis{kParisLook, kParisPlay, CourseId::Paris, "paris"};

inline constexpr CourseLook kEndlessLook{
    .pageName = "endless", .currencyCode = "", .hudLabel = "interface/distance.png",
    .music = "music/sanctify.mp3", .sceneryFolder = "decors/montreal/",
    .roadTilePrefix = "decors/montreal/trottoir_", .singleRoadTile = "", .roadTileCount = 2, .roadTileWidth = 40,
    .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 2, .dashbarOffset = 62.5f,
    .moneyTextOffset = -72, .hudCounters = true, .resultsNumbers = true,
    .resultsShop = true, .hero = kRunnerHero, .nerdFolder = "pietons/endless/", .nerdImage = "",
    .nerdHitFirst = 1, .nerdHitSounds = 2, .puffYOffset = 0, .hasCashPopups = false,
    .carFolder = "obstacle/endless/", .carImage = "", .holeFront = "obstacle/endless/trouBas.png",
    .holeFrontWidth = 230, .holeFrontHeight = 122, .holeBack = "obstacle/endless/trouHaut.png",
    .holeBackWidth = 178, .holeBackHeight = 46, .signFolder = "obstacle/montreal/",
    .midWallImage = "obstacle/montreal/midLevel.png", .midWallWidth = 255, .midWallHeight = 244,
    .wallSound = "sound/boom_2.mp3", .endWallImage = "obstacle/montreal/nerdsCar.png",
    .scenery = kEndlessScenery};

inline constexpr CoursePlay kEndlessPlay{
    .endless = true, .courseLength = 0, .midPoint = 400, .hasEndWall = false, .readsUpgrades = true,
    .fixed = {}, .lifeDrain = 0.06, .dashCost = 32, .obstacleDivisor = 6, .nerdLeaveX = -200, .nerdEnergy = 3,
    .nerdScore = 50, .countsRun = true, .cars = 1, .paysMoney = false, .carRule = CarRule::Car, .holeKills = true,
    .holeParkX = -2000, .clearanceByHole = true, .signPostY = 173, .signBoardY = 178, .marksOnKnockdown = false,
    .getUpHidesMarks = true, .getUpShowsControls = false, .hasRocket = true, .midWallZoneStart = 120,
    .midWallSpeed = 120, .midWallDebris = 65, .midWallLift = 75, .midWallStaysDestroyed = false,
    .endWallSpeed = 0, .endWallDebris = false, .endWallDebrisOffset = 0, .events = EventSource::Endless,
    .carSpawnX = 850, .holeSpawnX = 850, .signPostSpawnX = 1200, .keepsScore = true, .canDie = true,
    .speedometerReadsRunSpeed = false, .endDashAtCapOnly = false, .writesProgress = true,
    .record = &kEndlessRecord, .nextLeadsToEnding = false, .quitFromPauseCompletes = false};

inline constexpr CourseTable kEndless{kEndlessLook, kEndlessPlay, CourseId::Endless, "endless"};

// The tutorial: fixed values, a scripted course and no death; only `tutorial` is written.
inline constexpr CourseLook kTutorialLook{
    .pageName = "tutorial", .currencyCode = "", .hudLabel = "", .music = "music/tutorial.mp3",
    .sceneryFolder = "decors/tutorial/", .roadTilePrefix = "", .singleRoadTile = "decors/tutorial/ground.png",
    .roadTileCount = 1, .roadTileWidth = 40, .roadTileHeight = 150, .blockSpacing = 39, .warningNumber = 0,
    .dashbarOffset = 62.5f, .moneyTextOffset = 0, .hudCounters = false,
    .resultsNumbers = false, .resultsShop = false, .resultsNextStop = true, .hero = kScratchHero, .nerdFolder = "",
    .nerdImage = "pietons/tutorial/dummy.png", .nerdHitFirst = 2, .nerdHitSounds = 2, .puffYOffset = 0,
    .hasCashPopups = false, .carFolder = "", .carImage = "obstacle/tutorial/box.png", .holeFront = "",
    .holeFrontWidth = 0, .holeFrontHeight = 0, .holeBack = "", .holeBackWidth = 0, .holeBackHeight = 0,
    .signFolder = "", .midWallImage = "", .midWallWidth = 0, .midWallHeight = 0, .wallSound = "",
    .endWallImage = "", .scenery = {}};

inline constexpr CoursePlay kTutorialPlay{
    .endless = false, .courseLength = 3000, .midPoint = 0, .hasEndWall = false, .readsUpgrades = false,
    .fixed = {.startSpeed = 30, .maxSpeed = 40, .life = 125, .maxLife = 200, .energy = 50, .maxEnergy = 300,
              .hitSpeed = 35, .lifeFrame = "3", .dashFrame = "tutorial", .lifeFrameWidth = 125, .dashFrameWidth = 75},
    .lifeDrain = 0.03, .dashCost = 25, .obstacleDivisor = 7, .nerdLeaveX = -200, .nerdEnergy = 5,
    .nerdScore = 0, .countsRun = false, .cars = 3, .paysMoney = false, .carRule = CarRule::Box,
    .holeKills = false, .holeParkX = 0, .clearanceByHole = false, .signPostY = 0, .signBoardY = 0,
    .marksOnKnockdown = false, .getUpHidesMarks = false, .getUpShowsControls = true, .hasRocket = false,
    .midWallZoneStart = 0, .midWallSpeed = 0, .midWallDebris = 0, .midWallLift = 0,
    .midWallStaysDestroyed = false, .endWallSpeed = 0, .endWallDebris = false, .endWallDebrisOffset = 0,
    .events = EventSource::Script, .carSpawnX = 0, .holeSpawnX = 0, .signPostSpawnX = 0, .keepsScore = false,
    .canDie = false, .speedometerReadsRunSpeed = true, .endDashAtCapOnly = true, .writesProgress = false,
    .record = &kTutorialRecord,
    .nextLeadsToEnding = false, .quitFromPauseCompletes = true};

inline constexpr CourseTable kTutorial{kTutorialLook, kTutorialPlay, CourseId::Tutorial, "tutorial"};

// The four run scenes; the tutorial is a scene of its own.
inline constexpr const CourseTable* kCourses[] = {&kRoute66, &kMontreal, &kParis, &kEndless};

// The table of a scene name; null for a name that is not a course.
constexpr const CourseTable* findCourse(std::string_view sceneName) {
  for (const CourseTable* c : kCourses)
    if (c->sceneName == sceneName) return c;
  return nullptr;
}

}  // namespace brunt::game
