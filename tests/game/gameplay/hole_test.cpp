// The hole: a harmless road picture in Road 66, a pit that ends the run elsewhere.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

struct HoleCase {
  const char* name;
  const char* course;
  bool dashing;
  bool swallows;
};

class HoleRule : public GameplayFixture, public ::testing::WithParamInterface<HoleCase> {
 protected:
  void SetUp() override {
    startQuietRun(GetParam().course);
  }
};

TEST_P(HoleRule, SwallowsTheHeroOnlyWhereItIsAPit) {
  const HoleCase& c = GetParam();
  if (c.dashing) {
    ASSERT_TRUE(press("btDash"));
    frames(1);
    ASSERT_EQ(hero().state, HeroState::Ram);
  }
  game::Pit& pit = pools().pit;
  pit.isAlive = true;
  pit.x = 250;
  pit.y = state().groundY + 50;
  state().runSpeed = 30;
  const float cameraY = ctx().world->y;
  // The pit passes under the hero at 5 a frame.
  until([&] { return state().isDead || pit.x < -100; }, 100);
  EXPECT_EQ(state().isDead, c.swallows);
  if (!c.swallows) {
    EXPECT_EQ(state().holeCount, 0);
    EXPECT_FALSE(hero().fall);
    return;
  }
  EXPECT_EQ(hero().state, HeroState::Fall);
  EXPECT_TRUE(hero().fall);
  EXPECT_EQ(state().holeCount, 1);
  // He drops out of sight and the camera lets him go.
  frames(2);
  EXPECT_FLOAT_EQ(hero().sprite->y, 1200);
  EXPECT_DOUBLE_EQ(hero().y, 1200);  // his record too, not the road he fell through
  EXPECT_FLOAT_EQ(ctx().world->y, cameraY);
  // The rule applies again on every dying frame; the count stays 1.
  frames(10);
  EXPECT_EQ(state().holeCount, 1);
  EXPECT_TRUE(state().isDead);
}

INSTANTIATE_TEST_SUITE_P(Courses, HoleRule,
                         ::testing::Values(HoleCase{"road66Decoration", "route66", false, false},
                                           HoleCase{"road66WhileDashing", "route66", true, false},
                                           HoleCase{"montreal", "montreal", false, true},
                                           HoleCase{"montrealWhileDashing", "montreal", true, true},
                                           HoleCase{"paris", "paris", false, true},
                                           HoleCase{"endless", "endless", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

class HoleTest : public GameplayFixture {};

TEST_F(HoleTest, AJumpCarriesTheHeroOverIt) {
  startQuietRun("montreal");
  game::Pit& pit = pools().pit;
  pit.isAlive = true;
  pit.x = 152;  // in reach from the jump's first frame to well before its landing
  pit.y = 425;
  state().runSpeed = 30;
  ASSERT_TRUE(press("btJump"));
  until([&] { return pit.x < -301; }, 150);
  EXPECT_FALSE(state().isDead);
  EXPECT_TRUE(pit.isSkipped);  // behind him: cars and signs may come again
}

}  // namespace
}  // namespace brunt::test
