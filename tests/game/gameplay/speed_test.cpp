// The run speed per frame (cap, gain, brake) and the speedometer frame it shows.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

class SpeedTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startQuietRun("route66");
  }
};

struct MeterCase {
  double speed;
  int frame;
};

class Speedometer : public SpeedTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(Speedometer, ShowsTheFrameOfTheHerosSpeed) {
  state().maxSpeed = 1000;
  state().runSpeed = GetParam().speed;  // copied into the hero's speed at the frame's start
  frames(1);
  ASSERT_DOUBLE_EQ(hero().speed, GetParam().speed);
  ASSERT_NE(ctx().hud.speedMeter, nullptr);
  EXPECT_EQ(ctx().hud.speedMeter->frame(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Edges, Speedometer,
                         ::testing::Values(MeterCase{0, 1}, MeterCase{19.99, 1}, MeterCase{20, 2}, MeterCase{39.99, 2},
                                           MeterCase{40, 3}, MeterCase{199.99, 10}, MeterCase{200, 11},
                                           MeterCase{350, 11}));

TEST_F(SpeedTest, GrowsToTheCapAndNeverLeavesItByMoreThanOneGain) {
  state().runSpeed = 79.99;
  frames(1);
  EXPECT_NEAR(state().runSpeed, 80.005, 1e-9);
  frames(1);
  EXPECT_NEAR(state().runSpeed, 80.015, 1e-9);  // capped to 80, then the gain
  frames(5);
  EXPECT_NEAR(state().runSpeed, 80.015, 1e-9);
}

TEST_F(SpeedTest, BaseSpeedReachesTheBaseCapIn3334Frames) {
  longLife();
  state().runSpeed = 30;
  // 50 / 0.015 gains of the base run: the cap holds it from the frame after.
  const int n = until([&] { return state().runSpeed >= 80; }, 4000);
  EXPECT_EQ(n, 3334);
}

TEST_F(SpeedTest, BrakesByFiveWhileDown) {
  hero().state = game::HeroState::Stun;
  state().runSpeed = 12;
  frames(1);
  EXPECT_DOUBLE_EQ(state().runSpeed, 7);
  frames(1);
  EXPECT_DOUBLE_EQ(state().runSpeed, 2);
  frames(1);
  EXPECT_DOUBLE_EQ(state().runSpeed, 0);
}

}  // namespace
}  // namespace brunt::test
