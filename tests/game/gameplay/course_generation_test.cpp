// The road ring and the events it brings: meters, spawn places, the schedulers and the
// wall triggers of the cities and of the endless run.
#include <algorithm>
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

// Runs a course up to the moment a road block is put back and checks what that block brings:
// meters, points, objects and walls. Most tests begin a course, overwrite the pending event or the
// meters, wait for the next block and then look at the state and the pools. Begin has to come
// first, since it starts the run whose state is then overwritten. The countdown of an event goes
// by blocks, not by frames. The roll table at the end needs no run and calls its function
// directly.
class CourseTest : public GameplayFixture {
 protected:
  void begin(const char* course) {
    startRun(course);
    quietRoad();
    longLife();
    frames(2);
  }
  // Replaces whatever event the run had pending. The timer is in blocks: 300 stands at 297 after
  // three of them.
  void pend(game::RoadEvent event, int timer) {
    state().event = event;
    state().eventTimer = timer;
  }
  // Sets the meters so that the next block put back brings them to `meters`.
  void nextBlockMakes(double meters) { state().distance = meters - 0.5; }
  // The cast is there because pools() cannot be called on a const fixture; the blocks are only
  // read. Places are sums of many small steps, hence the tolerance.
  bool blockAt(double x) const {
    const auto& blocks = const_cast<CourseTest*>(this)->pools().blocks;
    return std::any_of(blocks.begin(), blocks.end(), [x](const game::Block& b) { return std::abs(b.x - x) < 1e-9; });
  }
};

TEST_F(CourseTest, EachBlockPutBackCountsHalfAMeterAndATenthOfAPoint) {
  begin("route66");
  state().distance = 0;
  const double score = hero().score;
  double block40 = 0;
  // The condition also records: while no block has come back it stores the place of block 40, and
  // it returns before storing once the meters move. So block40 ends up holding the place from the
  // frame before, which could not be read afterwards.
  const int f = until(
      [&] {
        if (state().distance > 0) return true;
        block40 = pools().blocks.back().x;  // where block 40 stands before the next frame
        return false;
      },
      200);
  ASSERT_GT(f, 0);
  EXPECT_DOUBLE_EQ(state().distance, 0.5);
  EXPECT_NEAR(hero().score, score + 0.1, 1e-12);
  // Block 1 leaves first and goes 37 - v beyond block 40's place before that one's move.
  EXPECT_NEAR(pools().blocks.front().x, block40 + 37 - state().runSpeed, 1e-9);
  EXPECT_DOUBLE_EQ(pools().blocks.front().y, 375);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_DOUBLE_EQ(state().distance, 1.0);
  // Block 2 follows block 1, 37 further.
  EXPECT_NEAR(pools().blocks[1].x, pools().blocks[0].x + 37, 1e-9);
}

TEST_F(CourseTest, TheMeterGoalBadgePlaysOnTheBlockThatReachesIt) {
  begin("montreal");
  state().distance = 100;
  // At half a meter a block the goal is two blocks away, so the first one shows that the badge
  // does not play early.
  state().meterGoalLeft = 101;
  ASSERT_GT(untilNextBlock(), 0);  // 100.5
  engine::Sprite* badge = ctx().hud.goalUnlock;
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->isPlaying());
  ASSERT_GT(untilNextBlock(), 0);  // 101
  EXPECT_TRUE(badge->isPlaying());
  EXPECT_EQ(badge->sequence(), "goal");
}

TEST_F(CourseTest, Road66MiddleWallIsTriggeredAt425Point5AndComesAtTheNextBlock) {
  begin("route66");
  pend(game::RoadEvent::None, 0);
  // This sets the meters to 424.5, so the next two blocks bring 425 and 425.5, one on each side of
  // the limit.
  nextBlockMakes(425);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_NE(state().event, game::RoadEvent::MiddleWall);  // 425 is not beyond 425
  EXPECT_FALSE(shown("midWarning"));
  ASSERT_GT(untilNextBlock(), 0);  // 425.5
  EXPECT_EQ(state().event, game::RoadEvent::MiddleWall);
  EXPECT_EQ(state().eventTimer, 1);
  EXPECT_TRUE(shown("midWarning"));
  EXPECT_FALSE(pools().wall.isAlive);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_TRUE(pools().wall.isAlive);
  EXPECT_DOUBLE_EQ(pools().wall.y, 275);  // groundY - 100 in Road 66
  EXPECT_LT(pools().wall.x, 1500);        // from where it waited, one frame of road nearer
  EXPECT_GT(pools().wall.x, 1480);
  EXPECT_EQ(state().eventTimer, 1);        // held, not counted down
}

TEST_F(CourseTest, NothingIsRolledFrom400MetersUntilTheWall) {
  begin("route66");
  pend(game::RoadEvent::None, 0);
  // Zero serves as a marker: a roll leaves another number here, so a 0 that survives a block means
  // nothing was rolled.
  state().check = 0;
  nextBlockMakes(399.5);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_NE(state().check, 0);  // still rolled below 400
  // The block at 399.5 did roll and may have left an event, so both the event and the marker are
  // reset.
  pend(game::RoadEvent::None, 0);
  state().check = 0;
  // The twenty blocks run from 400 to 409.5 meters, well short of the wall's trigger at 425.5.
  for (int i = 0; i < 20; ++i) {
    ASSERT_GT(untilNextBlock(), 0);
    EXPECT_EQ(state().check, 0) << "at " << state().distance << " m";
  }
}

TEST_F(CourseTest, ANerdStillWaitingAtTheTriggerIsDropped) {
  begin("route66");
  for (auto& n : pools().nerds) {  // every nerd busy far ahead
    n.isAlive = true;
    n.x = 3000;
    n.y = 300;
  }
  // With every nerd busy this event cannot be served, and its long countdown would keep it
  // pending. The wall must replace it all the same, or the trigger would be held up.
  pend(game::RoadEvent::Nerd, 300);
  nextBlockMakes(425.5);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event, game::RoadEvent::MiddleWall);
}

TEST_F(CourseTest, ANerdEventWaitsForAFreeNerd) {
  begin("paris");
  for (auto& n : pools().nerds) {
    n.isAlive = true;
    n.x = 3000;
    n.y = 300;
  }
  pend(game::RoadEvent::Nerd, 300);
  for (int i = 0; i < 3; ++i) ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event, game::RoadEvent::Nerd);
  EXPECT_EQ(state().eventTimer, 297);
  // Any place in the pool will do for the waiting event, so freeing the third one is enough for
  // the next block to use it.
  pools().nerds[2].isAlive = false;  // spike3 leaves the road
  ASSERT_GT(untilNextBlock(), 0);
  const game::Nerd& n = pools().nerds[2];
  EXPECT_TRUE(n.isAlive);
  EXPECT_FALSE(n.isHit);
  EXPECT_EQ(n.view->frame(), 1);
  // The height is drawn 1 to 30 above 325, which gives 295 to 324.
  EXPECT_GE(n.y, 375 - 50 - 30);
  EXPECT_LE(n.y, 375 - 50 - 1);
  // The nerd has already moved once in this frame. Adding that step back and taking off the 50
  // must give the place of a block.
  EXPECT_TRUE(blockAt(n.x + state().runSpeed / 6 - 50));  // 50 beyond the block put back
  EXPECT_EQ(state().event, game::RoadEvent::None);
}

TEST_F(CourseTest, ANerdEventGivesUpAfterItsBlocks) {
  begin("montreal");
  for (auto& n : pools().nerds) {
    n.isAlive = true;
    n.x = 3000;
    n.y = 300;
  }
  // The first block brings the countdown to 1 and the second to 0, which drops the event although
  // no nerd came free.
  pend(game::RoadEvent::Nerd, 2);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event, game::RoadEvent::Nerd);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_NE(state().event, game::RoadEvent::Nerd);
}

struct SpawnCase {
  const char* name;
  const char* course;
  game::RoadEvent event;
  double x;  // where it is put (before this frame's road step)
  // Read for cars, holes and signs only. The coin is checked against a fixed 175 and the rocket
  // against its two heights, so the rocket rows carry 0.
  double y;
};

class SpawnPlaces : public CourseTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnPlaces, PutTheObjectAtItsPlace) {
  const SpawnCase& c = GetParam();
  begin(c.course);
  pend(c.event, 5);
  ASSERT_GT(untilNextBlock(), 0);
  // Taken after the frame, so it is the speed the object moved at. At a speed of 30 the step is 5,
  // and a car put at 850 is seen at 845.
  const double step = state().runSpeed / 6;  // the object's own move in the same frame
  game::Pools& p = pools();
  switch (c.event) {
    case game::RoadEvent::Car:
      ASSERT_TRUE(p.car.isAlive);
      EXPECT_NEAR(p.car.x, c.x - step, 1e-9);
      EXPECT_DOUBLE_EQ(p.car.y, c.y);
      // The model is drawn at random, so either one is right.
      EXPECT_TRUE(p.car.model == 1 || p.car.model == 2);
      break;
    case game::RoadEvent::Hole:
      ASSERT_TRUE(p.pit.isAlive);
      EXPECT_NEAR(p.pit.x, c.x - step, 1e-9);
      EXPECT_DOUBLE_EQ(p.pit.y, c.y);
      break;
    case game::RoadEvent::Sign:
      ASSERT_TRUE(p.sign.isAlive);
      // The board comes at 1200 and the post joins it at its first step, in this frame.
      EXPECT_NEAR(p.sign.x, 1200 - step, 1e-9);
      EXPECT_DOUBLE_EQ(p.sign.postX, p.sign.x);
      EXPECT_DOUBLE_EQ(p.sign.y, c.y);
      break;
    case game::RoadEvent::BigCoin:
      ASSERT_TRUE(p.bigCoin.isAlive);
      EXPECT_NEAR(p.bigCoin.x, c.x - step, 1e-9);
      EXPECT_DOUBLE_EQ(p.bigCoin.y, 175);
      break;
    case game::RoadEvent::Rocket:
      ASSERT_TRUE(p.rocket.isAlive);
      // The rocket moves 15 in its first frame, so from 800 it is seen at 785.
      EXPECT_DOUBLE_EQ(p.rocket.x, c.x - 15);  // whatever the road's speed
      EXPECT_TRUE(p.rocket.y == 300 || p.rocket.y == 140);
      EXPECT_TRUE(played("sound/missile.mp3"));
      break;
    // A row whose event has no case here must fail, or it would pass without checking anything.
    default: FAIL();
  }
}

// The same object can come at different places: a car at 850 in Road 66 but 800 in Paris, a hole
// at 800 in Road 66 but 850 in Montreal.
INSTANTIATE_TEST_SUITE_P(
    Objects, SpawnPlaces,
    ::testing::Values(SpawnCase{"road66Car", "route66", game::RoadEvent::Car, 850, 325}, SpawnCase{"parisCar", "paris", game::RoadEvent::Car, 800, 325},
                      SpawnCase{"road66Hole", "route66", game::RoadEvent::Hole, 800, 425}, SpawnCase{"montrealHole", "montreal", game::RoadEvent::Hole, 850, 425},
                      SpawnCase{"parisHole", "paris", game::RoadEvent::Hole, 800, 425},
                      // the board's height differs by course
                      SpawnCase{"road66Sign", "route66", game::RoadEvent::Sign, 1200, 175}, SpawnCase{"montrealSign", "montreal", game::RoadEvent::Sign, 1200, 178},
                      SpawnCase{"coin", "route66", game::RoadEvent::BigCoin, 800, 175}, SpawnCase{"parisRocket", "paris", game::RoadEvent::Rocket, 800, 0},
                      SpawnCase{"endlessRocket", "endless", game::RoadEvent::Rocket, 800, 0}),
    [](const auto& p) { return std::string(p.param.name); });

struct ConditionCase {
  const char* name;
  const char* course;
  game::RoadEvent event;
  // Sets up the road after the course has begun and before the event is made pending. A plain
  // function pointer takes only functions and lambdas without captures.
  void (*arrange)(game::Pools&);
  bool spawned;
};

class SpawnConditions : public CourseTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(SpawnConditions, HoldBackWhatWouldClash) {
  const ConditionCase& c = GetParam();
  begin(c.course);
  c.arrange(pools());
  pend(c.event, 5);
  ASSERT_GT(untilNextBlock(), 0);
  game::Pools& p = pools();
  // Being alive is not enough, since some rows put a car at 400 or a hole at 300 beforehand. A new
  // car or hole comes at 800 or 850 and a new sign at 1200, so after one step they are still
  // beyond these limits.
  const bool spawned = c.event == game::RoadEvent::Car ? p.car.x > 700 && p.car.isAlive
                     : c.event == game::RoadEvent::Hole ? p.pit.x > 700 && p.pit.isAlive
                                    : p.sign.x > 1100 && p.sign.isAlive;
  EXPECT_EQ(spawned, c.spawned);
}

void holeAhead(game::Pools& p) {
  p.pit.isAlive = true;
  p.pit.x = 300;
  p.pit.y = 425;
}
// Builds on holeAhead, so the hole is alive and not marked as skipped; only its place keeps it
// from blocking.
void holeBehind(game::Pools& p) {
  holeAhead(p);
  p.pit.x = -200;  // past the hero, not yet skipped
}
void holeSkipped(game::Pools& p) {
  holeAhead(p);
  p.pit.isSkipped = true;
}
void carOnTheRoad(game::Pools& p) {
  p.car.isAlive = true;
  p.car.x = 400;
  p.car.y = 325;
}
void nothing(game::Pools&) {}

// Road 66 lets a car and a hole share the road, while Montreal holds back a car for a hole ahead
// and Paris a hole for a car. The endless run holds back a sign in the same way. A hole that is
// behind or skipped no longer counts. The pool has a single car, so a second is refused even in
// Road 66.
INSTANTIATE_TEST_SUITE_P(
    Rules, SpawnConditions,
    ::testing::Values(ConditionCase{"montrealCarWithHoleAhead", "montreal", game::RoadEvent::Car, holeAhead, false},
                      ConditionCase{"road66CarWithHoleAhead", "route66", game::RoadEvent::Car, holeAhead, true},
                      ConditionCase{"montrealCarWithHoleBehind", "montreal", game::RoadEvent::Car, holeBehind, true},
                      ConditionCase{"montrealCarWithHoleSkipped", "montreal", game::RoadEvent::Car, holeSkipped, true},
                      ConditionCase{"parisHoleWithACar", "paris", game::RoadEvent::Hole, carOnTheRoad, false},
                      ConditionCase{"road66HoleWithACar", "route66", game::RoadEvent::Hole, carOnTheRoad, true},
                      ConditionCase{"endlessSignWithHoleAhead", "endless", game::RoadEvent::Sign, holeAhead, false},
                      ConditionCase{"endlessSignWithHoleBehind", "endless", game::RoadEvent::Sign, holeBehind, true},
                      ConditionCase{"road66SignWithHoleAhead", "route66", game::RoadEvent::Sign, holeAhead, true},
                      ConditionCase{"carAlreadyOnTheRoad", "route66", game::RoadEvent::Car, carOnTheRoad, false},
                      ConditionCase{"montrealHoleOnAClearRoad", "montreal", game::RoadEvent::Hole, nothing, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CourseTest, ALostEventIsClearedByTheCountdown) {
  begin("montreal");
  holeAhead(pools());
  // With a timer of 1, the block that cannot place the car also ends the countdown.
  pend(game::RoadEvent::Car, 1);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_FALSE(pools().car.isAlive);
  EXPECT_NE(state().event, game::RoadEvent::Car);  // lost, not kept for later
}

TEST_F(CourseTest, EndWallComesBeyond870OnlyAfterTheMiddleWall) {
  begin("route66");
  pend(game::RoadEvent::None, 0);
  // These meters are beyond both triggers, 425 and 870, so the result shows which wall takes
  // precedence.
  nextBlockMakes(870.5);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event, game::RoadEvent::MiddleWall);  // the middle wall still stands: it comes first
  // Stands in for breaking the middle wall: the flag opens the way to the end wall, and the event
  // no longer holds the wall.
  pools().wall.destroyed = true;
  pend(game::RoadEvent::WallBroken, 1);
  // The limit is strict again: 870 brings nothing and the block after it, at 870.5, brings the end
  // wall.
  nextBlockMakes(870);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_NE(state().event, game::RoadEvent::EndWall);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event, game::RoadEvent::EndWall);
  EXPECT_TRUE(shown("endWarning"));
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_TRUE(pools().endWall.isAlive);
  EXPECT_DOUBLE_EQ(pools().endWall.y, 275);
  EXPECT_EQ(state().event, game::RoadEvent::EndWall);  // set again at every block
}

TEST_F(CourseTest, AfterTheEndWallTheMetersRunOnWhileTheRoadBrakes) {
  begin("route66");
  // As in a real run: the middle wall is behind him and the end wall's event is pending.
  pools().wall.destroyed = true;
  state().distance = 880;
  pend(game::RoadEvent::EndWall, 1);
  // The warning is on before the hit, as it would be by then in a run, so the check below also
  // covers its being taken down.
  find("endWarning")->alpha = 1;
  game::Wall& w = pools().endWall;
  w.isAlive = true;
  w.x = 200;
  w.y = 275;
  hero().state = game::HeroState::Ram;
  hero().speed = 100;
  state().runSpeed = 80;
  bool warned = false, wallBack = false;
  // Looks at every frame after the break instead of the last one only, so a warning or wall that
  // came back for a moment is caught too.
  const int f = until(
      [&] {
        if (w.destroyed) {
          // Broken for good: neither its warning nor the wall comes back while the road brakes.
          warned = warned || shown("endWarning");
          wallBack = wallBack || w.isAlive;
        }
        return state().isFinished;
      },
      60);
  ASSERT_GT(f, 0);
  EXPECT_TRUE(w.destroyed);
  // Blocks went on coming back in this stretch, and a block is what could have set the event
  // again.
  EXPECT_GT(state().distance, 880);
  EXPECT_FALSE(warned);
  EXPECT_FALSE(wallBack);
}

struct EndlessCase {
  double meters;       // brought by the next block
  bool triggers;
  double midPointAfter;
};

// A wall is triggered strictly beyond 25 meters before the mid point, and the trigger moves the
// mid point on by 400. With the mid point at 400, 375 does nothing, while 375.5 brings the wall
// and leaves 800.
class EndlessWalls : public CourseTest, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessWalls, ComeEvery400Meters) {
  const EndlessCase& c = GetParam();
  begin("endless");
  pend(game::RoadEvent::None, 0);
  // The walls before this one were broken: the mid point has moved on past each.
  state().midPoint = c.meters < 400 ? 400 : 800;
  nextBlockMakes(c.meters);
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().event == game::RoadEvent::MiddleWall, c.triggers);
  EXPECT_EQ(shown("midWarning"), c.triggers);
  EXPECT_DOUBLE_EQ(state().midPoint, c.midPointAfter);
}

INSTANTIATE_TEST_SUITE_P(Triggers, EndlessWalls,
                         ::testing::Values(EndlessCase{375, false, 400}, EndlessCase{375.5, true, 800},
                                           EndlessCase{775, false, 800}, EndlessCase{775.5, true, 1200}));

TEST_F(CourseTest, TheEndlessRunRollsAgainAfterAWallBreak) {
  begin("endless");
  pend(game::RoadEvent::None, 0);
  // The mid point is not set here, so this also relies on the run starting with it at 400.
  nextBlockMakes(375.5);
  ASSERT_GT(untilNextBlock(), 0);
  ASSERT_EQ(state().event, game::RoadEvent::MiddleWall);
  state().check = 0;
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_EQ(state().check, 0);  // held back by the wall
  pend(game::RoadEvent::WallBroken, 1);                   // what breaking it leaves
  ASSERT_GT(untilNextBlock(), 0);
  // The block that clears the broken wall's event already rolls again; no block is lost in
  // between.
  EXPECT_NE(state().check, 0);
}

// One roll with the two conditions it depends on. For None the timer is not compared.
struct RollCase {
  int check;
  bool coinReady;
  bool hasRocket;
  game::RoadEvent event;  // None: nothing
  int timer;
};

class RollTable : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollTable, MapsTheRollToItsEvent) {
  const RollCase& c = GetParam();
  const auto e = game::eventForRoll(c.check, c.coinReady, c.hasRocket);
  if (c.event == game::RoadEvent::None) {
    EXPECT_FALSE(e.has_value()) << "check " << c.check;
  } else {
    ASSERT_TRUE(e.has_value()) << "check " << c.check;
    EXPECT_EQ(e->event, c.event);
    EXPECT_EQ(e->timer, c.timer);
  }
}

// The rows sit on both sides of the edges: a nerd from 61 to 71, a car from 79 to 82, a hole at 85
// alone, a sign at 88 and 89. The coin at 92 needs coinReady only, while the rocket at 95 needs
// both flags. A nerd may wait 300 blocks for a free place; the other events get a timer of 1.
INSTANTIATE_TEST_SUITE_P(
    Edges, RollTable,
    ::testing::Values(RollCase{1, true, true, game::RoadEvent::None, 0}, RollCase{60, true, true, game::RoadEvent::None, 0}, RollCase{61, true, true, game::RoadEvent::Nerd, 300},
                      RollCase{71, true, true, game::RoadEvent::Nerd, 300}, RollCase{72, true, true, game::RoadEvent::None, 0}, RollCase{78, true, true, game::RoadEvent::None, 0},
                      RollCase{79, true, true, game::RoadEvent::Car, 1}, RollCase{82, true, true, game::RoadEvent::Car, 1}, RollCase{83, true, true, game::RoadEvent::None, 0},
                      RollCase{84, true, true, game::RoadEvent::None, 0}, RollCase{85, true, true, game::RoadEvent::Hole, 1}, RollCase{86, true, true, game::RoadEvent::None, 0},
                      RollCase{88, true, true, game::RoadEvent::Sign, 1}, RollCase{89, true, true, game::RoadEvent::Sign, 1}, RollCase{90, true, true, game::RoadEvent::None, 0},
                      RollCase{92, true, false, game::RoadEvent::BigCoin, 1}, RollCase{92, false, true, game::RoadEvent::None, 0},
                      RollCase{95, true, true, game::RoadEvent::Rocket, 1}, RollCase{95, true, false, game::RoadEvent::None, 0}, RollCase{95, false, true, game::RoadEvent::None, 0},
                      RollCase{100, true, true, game::RoadEvent::None, 0}));

}  // namespace
}  // namespace brunt::test
