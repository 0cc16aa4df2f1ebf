// The rocket of Paris and the endless run: low and high, dodged by height or a dash.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

// Puts a live rocket just ahead of the hero, runs one frame and checks one of three outcomes: he
// is knocked down, he dashes through it for a reward, or it flies on. knocksDown is tested before
// the state, so a Ram case with it false expects a destroyed rocket, not a miss. A second fixture
// flies a rocket across the hero and checks a course without one.
struct RocketCase {
  const char* name;
  double rocketY;
  double by;  // the hit box's centre when the rules run; 317 is on the road
  HeroState state;
  bool knocksDown;
};

class RocketHeights : public GameplayFixture, public ::testing::WithParamInterface<RocketCase> {
 protected:
  void SetUp() override {
    startQuietRun("paris");
  }
};

TEST_P(RocketHeights, HitOnlyInItsBand) {
  const RocketCase& c = GetParam();
  hero().state = c.state;
  // Smaller values are higher up; the cases at 317 leave him on the road.
  if (c.by < 300) holdHeroAt(c.by);
  // From 20, a hit leaves 15 and a dash 20 + 10 - 0.06 = 29.94.
  hero().life = 20;
  game::Rocket& r = pools().rocket;
  r.isAlive = true;
  r.x = 125;  // 110 after this frame's 15
  r.y = c.rocketY;
  const double score = hero().score;
  frames(1);
  const bool touched = !r.isAlive;
  if (c.knocksDown) {
    EXPECT_TRUE(touched);
    EXPECT_EQ(hero().state, HeroState::Stun);
    EXPECT_NEAR(hero().life, 15, 1e-9);
    EXPECT_DOUBLE_EQ(state().runSpeed, 0);
    EXPECT_EQ(sequence(), "hit");
    EXPECT_TRUE(shown("btXJump") && shown("btXDash"));
  } else if (c.state == HeroState::Ram) {
    // Dashed through: it blows up and pays.
    EXPECT_TRUE(touched);
    EXPECT_NE(hero().state, HeroState::Stun);
    EXPECT_NEAR(hero().life, 30 - 0.06, 1e-9);
    EXPECT_DOUBLE_EQ(hero().score, score + 100);
    EXPECT_DOUBLE_EQ(hero().money, 5);  // worth a car in Paris
  } else {
    EXPECT_FALSE(touched);
    EXPECT_TRUE(r.isAlive);
    EXPECT_NE(hero().state, HeroState::Stun);
  }
  // Hit or dashed through, the rocket ends the same way: moved to 1200, with its explosion.
  if (touched) {
    EXPECT_DOUBLE_EQ(r.x, 1200);
    EXPECT_TRUE(played("sound/boom_2.mp3"));
    EXPECT_TRUE(pools().explosionCar.isAlive);
  }
}

// Pairs straddle the band's edge, 72.5 from the rocket's y: 300 - 72.5 = 227.5, so 228 hits and
// 227 misses; 140 + 72.5 = 212.5, so 212 hits and 213 misses.
INSTANTIATE_TEST_SUITE_P(
    Bands, RocketHeights,
    ::testing::Values(RocketCase{"lowOnTheRoad", 300, 317, HeroState::Normal, true},
                      RocketCase{"lowUnder72Point5", 300, 228, HeroState::Normal, true},
                      RocketCase{"lowJumpedOver", 300, 227, HeroState::Normal, false},
                      RocketCase{"highOnTheRoad", 140, 317, HeroState::Normal, false},
                      RocketCase{"highBelowItsBand", 140, 213, HeroState::Normal, false},
                      RocketCase{"highOver87Point5", 140, 212, HeroState::Normal, true},
                      RocketCase{"lowDashedThrough", 300, 317, HeroState::Ram, false},
                      RocketCase{"lowOnAStunnedHero", 300, 317, HeroState::Stun, true}),
    [](const auto& p) { return std::string(p.param.name); });

class RocketPass : public GameplayFixture {};

TEST_F(RocketPass, OverlapsTheBoxForElevenFramesAsItFlies) {
  startQuietRun("endless");
  game::Rocket& r = pools().rocket;
  r.isAlive = true;
  r.x = 800;
  r.y = 140;  // high: a hero on the road stays under it
  int over = 0;
  for (int f = 0; f < 80; ++f) {
    frames(1);
    // True for x between 27.5 and 192.5. At 15 a frame from 800, that is frame 41 (x 185) to frame
    // 51 (x 35), 11 in all.
    if (r.x - 57.5 < 135 && r.x + 57.5 > 85) ++over;
  }
  EXPECT_EQ(over, 11);
  EXPECT_NE(hero().state, HeroState::Stun);
}

TEST_F(RocketPass, NoRocketOutsideParisAndEndless) {
  startRun("montreal");
  // The pool still has its rocket entry, only without a view.
  EXPECT_EQ(pools().rocket.view, nullptr);
  EXPECT_EQ(find("rocket"), nullptr);
}

}  // namespace
}  // namespace brunt::test
