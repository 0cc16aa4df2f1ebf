// The middle and end walls: broken by a dash at the course's speed (exactly that speed is
// enough), or the run is over.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

enum class Which { Middle, End };

struct WallCase {
  const char* name;
  const char* course;
  Which wall;
  double speed;   // the hero's speed (a dash's start speed + 10)
  bool ramming;
  bool broken;
  double money;   // paid by the break
  const char* sound;
};

class WallBreak : public GameplayFixture, public ::testing::WithParamInterface<WallCase> {
 protected:
  void SetUp() override {
    startQuietRun(GetParam().course);
  }
  game::Wall& wall() { return GetParam().wall == Which::Middle ? pools().wall : pools().endWall; }
};

TEST_P(WallBreak, NeedsTheCoursesSpeed) {
  const WallCase& c = GetParam();
  game::Wall& w = wall();
  w.isAlive = true;
  w.x = 200;  // in reach of the hit box, at any height
  w.y = state().groundY - (c.wall == Which::Middle ? ctx().course.midWallLift : 100);
  hero().state = c.ramming ? HeroState::Ram : HeroState::Normal;
  hero().speed = c.speed;
  hero().life = 10;
  stopRoad();
  const std::string warning = c.wall == Which::Middle ? "midWarning" : "endWarning";
  // The warning is up, as the road's event put it (the HUD shows it from the state).
  (c.wall == Which::Middle ? state().midWarningShown : state().endWarningShown) = true;
  frames(1);
  if (c.broken) {
    EXPECT_FALSE(w.isAlive);
    EXPECT_DOUBLE_EQ(w.x, 2000);
    EXPECT_DOUBLE_EQ(w.y, 1500);
    EXPECT_NEAR(hero().life, 40 - 0.06, 1e-9);
    // The middle wall slows the dash's return by 10; the end wall leaves it.
    EXPECT_DOUBLE_EQ(hero().speed, c.wall == Which::Middle ? c.speed - 10 : c.speed);
    EXPECT_EQ(state().event, game::RoadEvent::WallBroken);
    EXPECT_DOUBLE_EQ(hero().money, c.money);
    EXPECT_FALSE(state().isDead);
    EXPECT_FALSE(shown(warning));
    EXPECT_TRUE(played(c.sound));
    EXPECT_TRUE(pools().explosionCar.isAlive);
    // A city's middle wall stays broken; the endless one comes back 400 m later.
    const bool staysBroken = c.wall == Which::End || !ctx().course.endless;
    EXPECT_EQ(w.destroyed, staysBroken);
    if (c.wall == Which::End) {
      EXPECT_TRUE(played("sound/complete.mp3"));
    }
  } else {
    EXPECT_FALSE(w.isAlive);
    EXPECT_NEAR(w.x, 200, 0.01);  // left where it stands
    EXPECT_FALSE(w.destroyed);
    EXPECT_LE(hero().life, 0);
    EXPECT_TRUE(state().isDead);
    EXPECT_EQ(hero().state, HeroState::Stun);
    EXPECT_EQ(sequence(), "hit");
    EXPECT_TRUE(played("sound/hit_fail.mp3"));
    EXPECT_TRUE(shown(warning));  // it stays up until the newspaper
  }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, WallBreak,
    ::testing::Values(
        WallCase{"road66MiddleAt80", "route66", Which::Middle, 80, true, true, 20, "sound/boomFin_2.mp3"},
        WallCase{"road66MiddleBelow80", "route66", Which::Middle, 79.99, true, false, 0, ""},
        WallCase{"road66MiddleWithoutDash", "route66", Which::Middle, 200, false, false, 0, ""},
        WallCase{"road66EndAt100", "route66", Which::End, 100, true, true, 50, "sound/boomFin_2.mp3"},
        WallCase{"road66EndBelow100", "route66", Which::End, 99.99, true, false, 0, ""},
        WallCase{"montrealMiddleAt120", "montreal", Which::Middle, 120, true, true, 20, "sound/boomFin_2.mp3"},
        WallCase{"montrealMiddleBelow120", "montreal", Which::Middle, 119.99, true, false, 0, ""},
        WallCase{"montrealEndAt140", "montreal", Which::End, 140, true, true, 50, "sound/boomFin_2.mp3"},
        WallCase{"parisMiddleAt160", "paris", Which::Middle, 160, true, true, 20, "sound/boom_2.mp3"},
        WallCase{"parisMiddleBelow160", "paris", Which::Middle, 159.99, true, false, 0, ""},
        WallCase{"parisEndAt180", "paris", Which::End, 180, true, true, 50, "sound/boom_2.mp3"},
        WallCase{"parisEndBelow180", "paris", Which::End, 179.99, true, false, 0, ""},
        WallCase{"endlessMiddleAt120", "endless", Which::Middle, 120, true, true, 0, "sound/boom_2.mp3"},
        WallCase{"endlessMiddleBelow120", "endless", Which::Middle, 119.99, true, false, 0, ""}),
    [](const auto& p) { return std::string(p.param.name); });

class WallRun : public GameplayFixture {};

TEST_F(WallRun, ADashStartedAtSeventyBreaksTheRoad66MiddleWall) {
  startQuietRun("route66");
  game::Wall& w = pools().wall;
  w.isAlive = true;
  w.x = 380;
  w.y = state().groundY - 100;
  state().runSpeed = 70;
  ASSERT_TRUE(press("btDash"));
  ASSERT_GT(until([&] { return !w.isAlive; }, 14), 0);
  EXPECT_TRUE(w.destroyed);
  EXPECT_FALSE(state().isDead);
  // The dash ends 10 slower than it would have: at 70 again.
  ASSERT_GT(until([&] { return hero().state == HeroState::Normal; }, 15), 0);
  EXPECT_NEAR(state().runSpeed, 70.015, 1e-9);
}

TEST_F(WallRun, AFailedWallIsLostAfterHitThenMort) {
  startQuietRun("route66");
  game::Wall& w = pools().wall;
  w.isAlive = true;
  w.x = 200;
  w.y = 275;
  frames(1);
  ASSERT_TRUE(state().isDead);
  EXPECT_EQ(sequence(), "hit");
  EXPECT_GT(until([&] { return sequence() == "mort"; }, 30), 0);
}

TEST_F(WallRun, TheEndlessWallComesBackFromFurtherAway) {
  startQuietRun("endless");
  game::Wall& w = pools().wall;
  EXPECT_DOUBLE_EQ(w.x, 1500);  // where it waits the first time
  w.isAlive = true;
  w.x = 200;
  w.y = 300;
  hero().state = HeroState::Ram;
  hero().speed = 120;
  stopRoad();
  frames(1);
  ASSERT_FALSE(w.isAlive);
  EXPECT_FALSE(w.destroyed);
  EXPECT_DOUBLE_EQ(w.x, 2000);
}

}  // namespace
}  // namespace brunt::test
