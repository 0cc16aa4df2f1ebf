// The car: its front and body zones, a dash into it, and the crash that ends with a throw.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

class CarTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startQuietRun("route66");
    ASSERT_TRUE(state().onGround);
  }
  void putCar(double x) {
    pools().car.isAlive = true;
    pools().car.x = x;
    pools().car.y = state().groundY - 50;
  }
};

struct ZoneCase {
  const char* name;
  double carX;       // where the car stands when the rules run
  HeroState state;         // the hero's state then
  double by;         // 317 is a hero running on the road (he has sunk 17 before the ground test)
  double lifeChange;
  bool wrecked;      // the car is gone
  bool knockedDown;
  bool throwing;
  int carCount;
};

class CarZones : public CarTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CarZones, ApplyTheirRules) {
  const ZoneCase& c = GetParam();
  hero().life = 20;
  hero().state = c.state;
  if (c.by < 300) holdHeroAt(c.by);
  putCar(c.carX);
  stopRoad();
  const double score = hero().score, money = hero().money;
  frames(1);
  const double drain = hero().state == HeroState::Stun ? 0 : 0.06;
  EXPECT_NEAR(hero().life, 20 + c.lifeChange - drain, 1e-9);
  EXPECT_EQ(!pools().car.isAlive, c.wrecked);
  EXPECT_EQ(hero().state == HeroState::Stun, c.knockedDown);
  EXPECT_EQ(hero().throwing, c.throwing);
  EXPECT_EQ(state().carCount, c.carCount);
  if (c.knockedDown && c.state != HeroState::Stun) {
    EXPECT_EQ(sequence(), "hit");
    EXPECT_TRUE(played("sound/hit_fail.mp3"));
    EXPECT_DOUBLE_EQ(state().runSpeed, 0);
    EXPECT_TRUE(shown("btXJump") && shown("btXDash"));
  }
  if (c.carCount == 1) {
    EXPECT_DOUBLE_EQ(hero().score, score + 100);
    EXPECT_DOUBLE_EQ(hero().money, money + 5);
    EXPECT_NEAR(state().runSpeed, 0.015 + 15, 1e-9);
    EXPECT_TRUE(played("sound/boom_2.mp3"));
  }
  if (c.wrecked) {
    EXPECT_TRUE(pools().explosionCar.isAlive);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CarZones,
    ::testing::Values(
        // Front zone only (160 < x < 215 but not below 185): knocked down, the car stays for the throw.
        ZoneCase{"runIntoTheFront", 200, HeroState::Normal, 317, -5, false, true, true, 0},
        // Both zones in the same pass: the throw is set and the body blows the car up.
        ZoneCase{"frontAndBody", 170, HeroState::Normal, 317, -10, true, true, true, 0},
        ZoneCase{"bodyOnly", 100, HeroState::Normal, 317, -5, true, true, false, 0},
        ZoneCase{"dashIntoTheFront", 200, HeroState::Ram, 317, 15, true, false, false, 1},
        ZoneCase{"dashTooLate", 100, HeroState::Ram, 317, -5, true, true, false, 0},
        ZoneCase{"jumpClearsIt", 170, HeroState::Normal, 255, 0, false, false, false, 0},
        ZoneCase{"jumpOneTooLow", 170, HeroState::Normal, 256, -10, true, true, true, 0},
        ZoneCase{"aheadOfBothZones", 216, HeroState::Normal, 317, 0, false, false, false, 0},
        ZoneCase{"frontZoneJustReached", 214.9, HeroState::Normal, 317, -5, false, true, true, 0},
        ZoneCase{"bodyZoneUntilItsLastUnit", 20.5, HeroState::Normal, 317, -5, true, true, false, 0},
        ZoneCase{"behindTheHero", 19.5, HeroState::Normal, 317, 0, false, false, false, 0},
        ZoneCase{"stunnedHeroIsIgnored", 170, HeroState::Stun, 317, 0, false, true, false, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CarTest, ADashIntoAnOncomingCarWrecksIt) {
  putCar(350);
  ASSERT_TRUE(press("btDash"));
  const int f = until([&] { return !pools().car.isAlive; }, 15);
  ASSERT_GT(f, 0);
  EXPECT_EQ(state().carCount, 1);
  EXPECT_NE(hero().state, HeroState::Stun);
  EXPECT_EQ(hero().money, 5);
}

TEST_F(CarTest, RunningIntoItEndsInAThrowAndGettingUpAtTheRecoverySpeed) {
  putCar(230);
  state().runSpeed = 30;
  ASSERT_GT(until([&] { return hero().state == HeroState::Stun; }, 10), 0);
  EXPECT_TRUE(pools().car.isAlive);  // it waits to be thrown
  bool sawThrow = false;
  int released = 0, frame = 0;
  const int f = until(
      [&] {
        ++frame;
        sawThrow = sawThrow || sequence() == "throw";
        if (released == 0 && pools().car.threw) released = frame;
        return hero().state == HeroState::Normal;
      },
      60);
  ASSERT_GT(f, 0);
  EXPECT_TRUE(sawThrow);
  ASSERT_GT(released, 0);
  // 40 up a frame from 325: above -75 after its 11th step, the first one in the frame of release.
  EXPECT_EQ(frame - released, 10);
  EXPECT_FALSE(pools().car.isAlive);
  EXPECT_FALSE(pools().car.threw);
  EXPECT_EQ(sequence(), "running");
  EXPECT_DOUBLE_EQ(state().runSpeed, state().hitSpeed);
  EXPECT_EQ(state().carCount, 0);
}

TEST_F(CarTest, BothZonesAtOnceStillLetTheHeroGetUp) {
  // The throw releases a car that is already gone: the hero must not stay down for good.
  putCar(170);
  stopRoad();
  frames(1);
  ASSERT_EQ(hero().state, HeroState::Stun);
  ASSERT_TRUE(hero().throwing);
  EXPECT_GT(until([&] { return hero().state == HeroState::Normal; }, 60), 0);
  EXPECT_DOUBLE_EQ(state().runSpeed, state().hitSpeed);
}

class EndlessCar : public GameplayFixture {};

TEST_F(EndlessCar, AKnockDownShowsNoMarks) {
  startQuietRun("endless");
  pools().car.isAlive = true;
  pools().car.x = 200;
  pools().car.y = 325;
  stopRoad();
  frames(1);
  ASSERT_EQ(hero().state, HeroState::Stun);
  EXPECT_FALSE(shown("btXJump"));
  EXPECT_FALSE(shown("btXDash"));
  EXPECT_DOUBLE_EQ(hero().money, 0);
}

class CashValue : public GameplayFixture {};

TEST_F(CashValue, FollowsTheCashMultiplier) {
  startRun("route66", 7, R"({"multiplier": 4})");
  EXPECT_DOUBLE_EQ(pools().car.value, 25);
  for (const auto& nerd : pools().nerds) EXPECT_DOUBLE_EQ(nerd.value, 5);
}

}  // namespace
}  // namespace brunt::test
