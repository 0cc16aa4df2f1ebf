// The gameplay's named values, as the harness and the tools read them.
#include <string>
#include <variant>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

// Reads the run's values by dotted name through probe and compares them with what the test wrote
// straight into the pools and the run state. Two helpers unwrap the result; a missing name or
// another type fails the test without ending it. Each test starts a run before it reads anything.
class GameplayProbes : public GameplayFixture {
 protected:
  // The fallback of -1 matches no number expected below, and std::get is never reached on an empty
  // or differently typed value.
  double number(const std::string& name) {
    const auto v = probe(name);
    EXPECT_TRUE(v && std::holds_alternative<double>(*v)) << name;
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
  }
  // A failed read returns false, so under EXPECT_FALSE only the check in here reports it.
  bool flag(const std::string& name) {
    const auto v = probe(name);
    EXPECT_TRUE(v && std::holds_alternative<bool>(*v)) << name;
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }
};

TEST_F(GameplayProbes, EveryPooledObjectOffersItsFields) {
  startRun("paris");
  // Only presence counts: a field that reads false or 0 passes too.
  for (int n = 1; n <= 5; ++n)
    for (const char* f : {"isAlive", "isHit", "value"})
      EXPECT_TRUE(probe("spike" + std::to_string(n) + "." + f)) << n << f;
  for (const char* name : {"car1.isAlive", "car1.threw", "car1.value", "pit1.isAlive", "pit1.isSkipped",
                           "panneau1.isAlive", "middleWall.isAlive", "middleWall.destroyed", "endWall.isAlive",
                           "endWall.destroyed", "bigCoin.isAlive", "bigCoin.isTaken", "bigCoin.Compteur",
                           "rocket.isAlive", "explosionCar.isAlive", "timer1.remaining", "check", "eventCode",
                           "eventTimer", "groundY", "onGround", "wasOnGround"})
    EXPECT_TRUE(probe(name)) << name;
}

TEST_F(GameplayProbes, FollowTheRun) {
  startQuietRun("route66");
  EXPECT_TRUE(flag("onGround"));
  EXPECT_TRUE(flag("wasOnGround"));
  EXPECT_DOUBLE_EQ(number("groundY"), 375);
  EXPECT_DOUBLE_EQ(number("timer1.remaining"), 0);
  // Names count from 1 and the pool from 0, so this is spike3.
  game::Nerd& nerd = pools().nerds[2];
  nerd.isAlive = true;
  nerd.x = 100;
  nerd.y = 310;
  stopRoad();
  // isHit is set by the rules, so it needs a frame; the values written below are read back without
  // one.
  frames(1);
  EXPECT_TRUE(flag("spike3.isHit"));
  EXPECT_FALSE(flag("spike1.isHit"));
  state().event = game::RoadEvent::Nerd;
  state().eventTimer = 300;
  EXPECT_DOUBLE_EQ(number("eventCode"), 12);
  EXPECT_DOUBLE_EQ(number("eventTimer"), 300);
  pools().bigCoin.cooldown = 321;
  EXPECT_DOUBLE_EQ(number("bigCoin.Compteur"), 321);
  pools().wall.destroyed = true;
  EXPECT_TRUE(flag("middleWall.destroyed"));
}

TEST_F(GameplayProbes, NoRocketWhereTheCourseHasNone) {
  startRun("route66");
  // Expects no value at all: a probe holding false would fail here.
  EXPECT_FALSE(probe("rocket.isAlive"));
}

}  // namespace
}  // namespace brunt::test
