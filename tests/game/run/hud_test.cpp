// The HUD of a run: speedometer frames, the two bars and the counters.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/run/hud.hpp"
#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

// Checks the HUD at two levels: speedometerFrame and formatRounded are called directly with tables
// of values, while the other tests start a run and look at its HUD objects. In a run, a test
// writes a number into the state or the hero, runs one frame and reads the result, because the
// objects are brought up to date by the frame and not by the write.
TEST(SpeedometerFrameTest, FrameEdges) {
  struct Row {
    double speed;
    int frame;
  };
  // A frame covers 20 units of speed, starting at 1: 40 gives 40 / 20 + 1 = 3. From 200 on it
  // stays at 11, and a negative speed is held at 1.
  const Row rows[] = {{0, 1},     {19.99, 1}, {20, 2},     {39.99, 2},   {40, 3},   {100, 6},
                      {179.99, 9}, {180, 10}, {199.99, 10}, {200, 11},   {260, 11}, {-5, 1}};
  for (const Row& r : rows) EXPECT_EQ(speedometerFrame(r.speed), r.frame) << "speed " << r.speed;
}

class HudTest : public test::RunFixture {
 protected:
  void SetUp() override { startRun("route66", R"({"speedLimit": 6})"); }
};

// The meter shows the frame of the hero's speed, which the playing frame copies from the
// run speed before updateSpeed picks the frame.
// Whatever number reaches a counter, it is printed without an out-of-range conversion.
TEST(FormatRoundedTest, EveryNumberPrintsAsAWholeNumberThatFits) {
  // Halves round away from zero and -0.4 loses its sign. Huge values stop at fifteen nines, but
  // infinity shows 0, as NaN does.
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {12.5, "13"},
      {-0.4, "0"},
      {1e12, "1000000000000"},
      {1e300, "999999999999999"},
      {-1e300, "-999999999999999"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) {
    char buf[24];
    const int n = game::formatRounded(c.value, buf);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), c.shown) << c.value;
  }
}

TEST_F(HudTest, SpeedometerFollowsTheHeroSpeed) {
  const std::pair<double, int> rows[] = {{19.99, 1}, {20, 2}, {199.99, 10}, {200, 11}};
  for (auto [speed, frame] : rows) {
    run().state.runSpeed = speed;
    frames(1);
    EXPECT_EQ(run().hud.speedMeter->frame(), frame) << "runSpeed " << speed;
  }
}

TEST_F(HudTest, DashFillDimsBelowTheDashCost) {
  // The row with 0 stays last: the check after the loop reads the energy it leaves.
  const std::pair<double, float> rows[] = {{31.99, 0.5f}, {32, 1.f}, {64, 1.f}, {0, 0.5f}};
  for (auto [energy, alpha] : rows) {
    run().hero.energy = energy;
    frames(1);
    EXPECT_FLOAT_EQ(run().hud.dashLiquid->alpha, alpha) << "energy " << energy;
    EXPECT_FLOAT_EQ(run().hud.dashLiquid->width(), static_cast<float>(run().hero.energy));
  }
  // Energy never shows 0: it is held at 0.01, below what a dash needs.
  EXPECT_DOUBLE_EQ(run().hero.energy, 0.01);
}

TEST_F(HudTest, LifeAboveTheCapIsCutBackBeforeTheFillIsSized) {
  run().hero.life = run().state.maxLife + 20;
  frames(1);
  // Life is cut from 70 to 50 first and then loses the frame's 0.06; the other order would leave
  // 50.
  EXPECT_DOUBLE_EQ(run().hero.life, 50 - 0.06);
  EXPECT_FLOAT_EQ(run().hud.lifeLiquid->width(), static_cast<float>(50 - 0.06));
  EXPECT_LE(run().hud.lifeLiquid->width(), run().hud.lifebar->width());
}

TEST_F(HudTest, CountersShowRoundedValues) {
  run().hero.score = 149.5;
  run().hero.money = 12.4;
  frames(1);
  EXPECT_EQ(run().hud.scoreText->text(), "150");
  EXPECT_EQ(run().hud.moneyText->text(), "12");
}

TEST_F(HudTest, HeadIconCrossesTheTrack) {
  const float left = run().hud.trackLeft;
  // Half of 900 is half of the 320 wide track, so the icon stands 160 from its left end.
  run().state.distance = 450;
  frames(1);
  EXPECT_NEAR(run().hud.headIcon->x, left + 160, 0.5);
  run().state.distance = 900;
  frames(1);
  EXPECT_NEAR(run().hud.headIcon->x, left + 320, 0.5);
}

TEST_F(HudTest, FirstRunShowsNoFlag) {
  // 1000, 1000 lies off screen.
  EXPECT_EQ(run().hud.flag->x, 1000);
  EXPECT_EQ(run().hud.flag->y, 1000 - 12);
}

class EndlessHudTest : public test::RunFixture {};

TEST_F(EndlessHudTest, SecondCounterShowsTheDistanceAndThereIsNoTrack) {
  startRun("endless");
  run().state.distance = 12.5;
  // Differs from the distance, so a counter still showing money would read 99.
  run().hero.money = 99;
  frames(1);
  EXPECT_EQ(run().hud.moneyText->text(), "13");
  EXPECT_EQ(find("track"), nullptr);
  EXPECT_EQ(find("headIcon"), nullptr);
  EXPECT_EQ(find("flag"), nullptr);
}

}  // namespace
}  // namespace brunt::game
