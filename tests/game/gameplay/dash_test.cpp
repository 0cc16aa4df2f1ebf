// The dash: its speeds and timer, the energy it needs, and a knock-down in the middle.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

class DashTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startQuietRun("route66");
    ASSERT_TRUE(state().onGround);
    ASSERT_DOUBLE_EQ(state().maxSpeed, 80);
  }
};

struct DashCase {
  const char* name;
  double runSpeed;         // when the dash button goes down
  double afterEnd;         // runSpeed at the end of the frame in which the dash ends
  double speedAtEnd;       // the hero's speed in that frame (the speedometer reads it)
  double next;             // runSpeed one frame later
};

class DashNumbers : public DashTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(DashNumbers, CarriesTheRoadToTheCapAndReturnsTenFaster) {
  const DashCase& c = GetParam();
  state().runSpeed = c.runSpeed;
  ASSERT_TRUE(press("btDash"));
  frames(1);  // the touch is handled, then this frame caps the +50
  EXPECT_EQ(hero().state, HeroState::Ram);
  EXPECT_EQ(sequence(), "dash");
  EXPECT_TRUE(played("sound/dash_mixdown.mp3"));
  EXPECT_DOUBLE_EQ(hero().speed, c.runSpeed + 10);
  EXPECT_DOUBLE_EQ(hero().energy, 64 - 32);
  EXPECT_TRUE(shown("btXJump"));
  EXPECT_NEAR(state().runSpeed, 80.015, 1e-9);
  // 500 ms from a touch handled before the clock moved: 466.67 ms are left after this frame.
  const auto left = probe("timer1.remaining");
  ASSERT_TRUE(left && std::holds_alternative<double>(*left));
  EXPECT_NEAR(std::get<double>(*left), 500 - 1000.0 / 30, 1e-3);  // whole microseconds

  for (int f = 2; f <= 14; ++f) {
    frames(1);
    ASSERT_EQ(hero().state, HeroState::Ram) << "frame " << f;
    EXPECT_NEAR(state().runSpeed, 80.015, 1e-9) << "frame " << f;
    EXPECT_DOUBLE_EQ(hero().speed, c.runSpeed + 10);
  }
  frames(1);  // the 15th frame: timer1 fires before the loop runs
  EXPECT_EQ(hero().state, HeroState::Normal);
  EXPECT_EQ(sequence(), "running");
  EXPECT_FALSE(shown("btXJump"));
  EXPECT_NEAR(state().runSpeed, c.afterEnd, 1e-9);
  EXPECT_NEAR(hero().speed, c.speedAtEnd, 1e-9);
  frames(1);
  EXPECT_NEAR(state().runSpeed, c.next, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(StartSpeeds, DashNumbers,
                         ::testing::Values(DashCase{"at40", 40, 50.015, 50, 50.03},
                                           // 85 for one frame, cut back to the cap by that frame's updateSpeed
                                           DashCase{"at75", 75, 80.015, 85, 80.015}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DashTest, TheTouchItselfAddsFiftyBeforeTheNextFrameCapsIt) {
  state().runSpeed = 40;
  ASSERT_TRUE(game::pressDash(ctx()));
  EXPECT_DOUBLE_EQ(state().runSpeed, 90);
  EXPECT_DOUBLE_EQ(hero().speed, 50);
}

struct RefusedCase {
  const char* name;
  void (*arrange)(game::RunContext&);
};

class DashRefused : public DashTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DashRefused, ChangesNothing) {
  GetParam().arrange(ctx());
  const double energy = hero().energy;
  const HeroState state = hero().state;
  ASSERT_TRUE(press("btDash"));
  frames(1);
  EXPECT_EQ(hero().state, state);
  EXPECT_DOUBLE_EQ(hero().energy, energy);
  EXPECT_FALSE(played("sound/dash_mixdown.mp3"));
  EXPECT_EQ(ctx().dashTimer, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, DashRefused,
    ::testing::Values(RefusedCase{"energyBelow32", [](game::RunContext& c) { c.hero.energy = 31.9; }},
                      RefusedCase{"inTheAir", [](game::RunContext& c) { c.state.onGround = false; c.hero.y = 200; }},
                      RefusedCase{"whileStunned", [](game::RunContext& c) { c.hero.state = HeroState::Stun; }},
                      RefusedCase{"alreadyDashing", [](game::RunContext& c) { c.hero.state = HeroState::Ram; }},
                      RefusedCase{"whenLost", [](game::RunContext& c) { c.state.isDead = true; }},
                      RefusedCase{"whilePaused", [](game::RunContext& c) { c.state.isPlaying = false; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DashTest, ExactlyThirtyTwoIsEnoughAndTheEmptyBarShowsAHair) {
  hero().energy = 32;
  ASSERT_TRUE(press("btDash"));
  frames(1);
  EXPECT_EQ(hero().state, HeroState::Ram);
  EXPECT_DOUBLE_EQ(hero().energy, 0.01);  // 0 is raised by the frame loop
}

TEST_F(DashTest, AKnockDownDuringTheDashLeavesTheEndToGetUp) {
  ASSERT_TRUE(press("btDash"));
  frames(3);
  // A car right on the hero's box: its body zone takes him down.
  game::Car& car = pools().car;
  car.isAlive = true;
  car.x = 100;
  car.y = 325;
  frames(1);
  ASSERT_EQ(hero().state, HeroState::Stun);
  frames(11);  // the dash timer fires in this stretch and finds him down
  EXPECT_EQ(ctx().dashTimer, 0u);
  EXPECT_EQ(hero().state, HeroState::Stun);
  EXPECT_DOUBLE_EQ(state().runSpeed, 0);
  EXPECT_EQ(sequence(), "hit");
  // He gets up after "hit" (600 ms) at the recovery speed, not at the dash's speed.
  ASSERT_GT(until([&] { return hero().state == HeroState::Normal; }, 30), 0);
  EXPECT_DOUBLE_EQ(state().runSpeed, state().hitSpeed);
  EXPECT_EQ(sequence(), "running");
}

}  // namespace
}  // namespace brunt::test
