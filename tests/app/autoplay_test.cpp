// The bot at the controls: what it chooses in clear situations, a whole Road 66 run on the
// real game, and a recording of a played run that replays it to the last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot_model.hpp"
#include "app/program.hpp"
#include "app_test_support.hpp"
#include "engine/screen.hpp"
#include "game/game.hpp"

namespace brunt::app {
namespace {

using bot::Kind;
using bot::Move;

// --- the model: a thing comes at the hero; the bot must act in time and come out whole ---

struct Situation {
  std::string what;
  bot::CourseRules course;
  double runSpeed, energy;
  bool boost, dynamite;
  bot::Thing thing;
  std::vector<Move> allowed;  // what the bot may answer with (None: it lets the thing pass)
  bool harmless;              // whether the move taken leaves the hero standing
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.what; }

bot::CourseRules road66() {
  bot::CourseRules r;
  r.holesKill = false;  // painted on the road
  return r;
}

bot::CourseRules montreal() {
  bot::CourseRules r;
  r.midWallSpeed = 120;
  r.endWallSpeed = 140;
  r.midWallReach = 120;
  return r;
}

class BotChoices : public ::testing::TestWithParam<Situation> {};

// The thing moves in, frame by frame, until the bot moves or it has passed.
TEST_P(BotChoices, ActsInTimeWithTheRightMove) {
  const Situation& s = GetParam();
  bot::Seen seen;
  seen.runSpeed = s.runSpeed;
  seen.maxSpeed = 200;
  seen.energy = s.energy;
  seen.hasBoost = s.boost;
  seen.hasDynamite = s.dynamite;
  seen.wallAhead = s.thing.kind == Kind::MidWall || s.thing.kind == Kind::EndWall;
  seen.things = {s.thing};
  Move taken = Move::None;
  double after = 0;
  for (int frame = 0; frame < 200 && seen.things[0].x > -200; ++frame) {
    const bot::Decision d = bot::decide(s.course, seen);
    if (d.move != Move::None) {
      taken = d.move;
      after = bot::outcome(s.course, seen, d.move, 0);
      break;
    }
    seen.things[0].x -= s.thing.kind == Kind::Rocket ? 15 : seen.runSpeed / 6;
  }
  EXPECT_NE(std::find(s.allowed.begin(), s.allowed.end(), taken), s.allowed.end())
      << s.what << ": took move " << static_cast<int>(taken);
  if (taken != Move::None) {
    EXPECT_EQ(after < 1e4, s.harmless) << s.what << ": outcome " << after;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BotChoices,
    ::testing::Values(
        Situation{"a car, energy for a dash and more: wrecked", {}, 60, 128, false, false, {Kind::Car, 700, 325}, {Move::Dash}, true},
        Situation{"a car, no energy: jumped", {}, 60, 10, false, false, {Kind::Car, 700, 325}, {Move::Jump}, true},
        Situation{"a hole in Montreal: jumped", montreal(), 60, 10, false, false, {Kind::Hole, 700, 425},
                  {Move::Jump}, true},
        Situation{"a painted hole on Road 66: left alone", road66(), 60, 10, false, false, {Kind::Hole, 700, 425},
                  {Move::None}, true},
        Situation{"a sign: never jumped into", {}, 60, 10, false, false, {Kind::Sign, 700, 175}, {Move::None}, true},
        Situation{"a low rocket: jumped or rammed", montreal(), 60, 64, false, false, {Kind::Rocket, 700, 300},
                  {Move::Jump, Move::Dash}, true},
        Situation{"a high rocket: run under it", montreal(), 60, 10, false, false, {Kind::Rocket, 700, 140},
                  {Move::None}, true},
        Situation{"the middle wall at speed: dashed through", {}, 75, 64, false, false, {Kind::MidWall, 900, 275},
                  {Move::Dash}, true},
        Situation{"the middle wall too fast for the speed: the boost first", {}, 50, 64, true, false,
                  {Kind::MidWall, 900, 275}, {Move::BoostDash}, true},
        Situation{"a car too close to jump or dash, dynamite held: blown up", {}, 120, 10, false, true,
                  {Kind::Car, 200, 325}, {Move::Dynamite}, true}));

// --- the real game ------------------------------------------------------------------------

void boot(engine::Engine& engine, const std::string& start) { game::startGame(engine, game::BootOptions{start}); }

class BotOnTheRoad : public ::testing::Test {
 protected:
  void writeSave(const std::string& json) {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "gameData.json") << json;
  }
  Options options(uint64_t seed, int64_t frames) {
    Options o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = dir / "data";
    o.seed = seed;
    o.logLevel = engine::LogLevel::Error;
    return o;
  }
  int run(const Options& o) {
    std::ostringstream out, err;
    const int status = runProgram(o, boot, out, err);
    EXPECT_EQ(err.str(), "");
    return status;
  }
  std::vector<std::string> lines(const std::string& name) {
    std::ifstream in(dir / name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  test::TempDir dir;
};

constexpr const char* kTopUpgrades =
    R"({"speedLimit": 6, "lifeLimit": 4, "dashLimit": 5, "multiplier": 4, "startSpeed": 3, "hitSpeed": 3,
        "intro": 1, "tutorial": 1})";

// A good player with everything bought finishes Road 66 nearly every time; the bot may
// still meet a sign it could not see in mid-jump, so it is held to five runs in six.
TEST_F(BotOnTheRoad, FinishesRoad66WithTheTopUpgradesAndBreaksItsEndWall) {
  int won = 0;
  std::string outcomes;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    std::filesystem::remove_all(dir / "data");
    writeSave(kTopUpgrades);
    Options o = options(seed, 4000);
    o.startScene = "route66";
    o.autoplay = true;
    o.trace = {"isFinished", "isDead", "data.road66"};
    o.traceOut = dir / "trace.csv";
    ASSERT_EQ(run(o), 0);
    const auto rows = lines("trace.csv");
    ASSERT_GT(rows.size(), 2u);
    outcomes += rows.back() + "\n";
    // Won: finished, alive, the city marked done (only a broken end wall does that).
    if (rows.back() == "4000,route66,1,0,1") ++won;
  }
  EXPECT_GE(won, 5) << outcomes;
}

TEST_F(BotOnTheRoad, ARecordingOfAPlayedRunReplaysItToTheLastFrame) {
  // The bot plays, the window loses and regains the focus, changes its size, and the
  // player resumes the paused run: all of it goes into the recording.
  std::ofstream(dir / "extra.txt") << "100 focus lost\n130 focus gained\n140 size 1280 720\n150 press btResume\n";
  const std::vector<std::string> trace{"distance", "runSpeed", "hero.y", "hero.life", "hero.etat", "isPlaying",
                                       "data.moneyUsa", "@btJump.x"};
  writeSave(kTopUpgrades);
  Options played = options(5, 1500);
  played.startScene = "route66";
  played.autoplay = true;
  played.input = dir / "extra.txt";
  played.record = dir / "recording.txt";
  played.trace = trace;
  played.traceOut = dir / "played.csv";
  ASSERT_EQ(run(played), 0);

  const auto recording = lines("recording.txt");
  ASSERT_GT(recording.size(), 10u);
  EXPECT_EQ(recording.front().rfind("# The Brunt, recorded: replay with the-brunt --seed 5 --size 1024x768", 0), 0u);
  EXPECT_NE(std::find(recording.begin(), recording.end(), "100 focus lost"), recording.end());
  EXPECT_NE(std::find(recording.begin(), recording.end(), "140 size 1280 720"), recording.end());
  EXPECT_EQ(recording.back(), "# ended after frame 1500 (replay with --frames 1500)");

  std::filesystem::remove_all(dir / "data");
  writeSave(kTopUpgrades);
  Options replay = options(5, 1500);
  replay.startScene = "route66";
  replay.input = dir / "recording.txt";
  replay.trace = trace;
  replay.traceOut = dir / "replayed.csv";
  ASSERT_EQ(run(replay), 0);
  EXPECT_EQ(lines("played.csv"), lines("replayed.csv"));
}

TEST_F(BotOnTheRoad, ARecordingThatCannotBeWrittenStopsTheStart) {
  Options o = options(1, 5);
  o.record = dir / "no" / "such" / "folder" / "rec.txt";
  std::ostringstream out, err;
  EXPECT_EQ(runProgram(o, boot, out, err), 1);
  EXPECT_NE(err.str().find("--record: cannot write"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace brunt::app

namespace brunt::app {
namespace {

// The mini-games' corner controls follow a window that changes its size mid-game.
struct CornerCase {
  std::string scene;
  float fromRight;  // the pause button's x, from the right edge of what shows
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.scene; }

class MiniGameCorners : public BotOnTheRoad, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(MiniGameCorners, ThePauseButtonKeepsToTheCornerAfterAResize) {
  std::ofstream(dir / "resize.txt") << "6 size 1280 720\n";
  Options o = options(3, 10);
  o.startScene = GetParam().scene;
  o.input = dir / "resize.txt";
  o.trace = {"@btPause.x", "@btPause.y"};
  o.traceOut = dir / "trace.csv";
  ASSERT_EQ(run(o), 0);
  const auto rows = lines("trace.csv");
  ASSERT_EQ(rows.size(), 11u);
  const auto at = [&](size_t frame) {
    std::istringstream cells(rows[frame]);
    std::string cell;
    std::vector<std::string> c;
    while (std::getline(cells, cell, ',')) c.push_back(cell);
    return std::pair{std::stof(c.at(2)), std::stof(c.at(3))};
  };
  const engine::Screen before = engine::computeScreen(1024, 768), after = engine::computeScreen(1280, 720);
  EXPECT_FLOAT_EQ(at(5).first, before.rightEdge() + GetParam().fromRight) << rows[5];
  EXPECT_FLOAT_EQ(at(6).first, after.rightEdge() + GetParam().fromRight) << rows[6];
  EXPECT_FLOAT_EQ(at(6).second, at(5).second);
}

INSTANTIATE_TEST_SUITE_P(Table, MiniGameCorners,
                         ::testing::Values(CornerCase{"bruntfall", -29}, CornerCase{"wacknerd", 0}),
                         [](const auto& c) { return c.param.scene; });

}  // namespace
}  // namespace brunt::app

namespace brunt::app {
namespace {

// Without a mouse: the arcade cabinet's play button, below the back button, is reached and
// pressed with the arrows and Return, and Escape pauses and resumes the game, as a player at a keyboard would.
TEST_F(BotOnTheRoad, TheArcadeIsPlayedFromTheKeyboardAlone) {
  writeSave(R"({"miniGame01": 1})");
  std::ofstream(dir / "keys.txt") << "20 key Right\n25 key Down\n30 key Return\n50 key Escape\n60 key Escape\n";
  Options o = options(3, 70);
  o.startScene = "minigame";
  o.input = dir / "keys.txt";
  o.trace = {"wackState"};
  o.traceOut = dir / "trace.csv";
  ASSERT_EQ(run(o), 0);
  const auto rows = lines("trace.csv");
  ASSERT_EQ(rows.size(), 71u);
  EXPECT_EQ(rows[29], "29,minigame,");  // the first key only shows the highlight
  EXPECT_EQ(rows[30], "30,wacknerd,playing");
  EXPECT_EQ(rows[50], "50,wacknerd,paused");
  EXPECT_EQ(rows[60], "60,wacknerd,playing");
}

}  // namespace
}  // namespace brunt::app
