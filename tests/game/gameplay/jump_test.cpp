// The jump: its height, its frames, the disabled marks, and the touches it refuses.
#include <string>
#include <string_view>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

class JumpTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startQuietRun("route66");  // standing on the road
    ASSERT_TRUE(state().onGround);
  }
};

struct JumpCase {
  const char* name;
  double remainder;  // accel left over from the jump before
  double peak;       // units above the road
  int peakFrame;
  int landingFrame;
};

class JumpHeight : public JumpTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpHeight, RisesAndLandsOnItsFrames) {
  const JumpCase& c = GetParam();
  hero().accel = c.remainder;
  ASSERT_TRUE(press("btJump"));
  double top = 300;
  int topFrame = 0, landing = 0;
  for (int f = 1; f <= 40 && landing == 0; ++f) {
    frames(1);
    if (hero().y < top) {
      top = hero().y;
      topFrame = f;
    }
    if (f > 1 && state().onGround) landing = f;
    // The marks come up from the second frame and stay up while he flies.
    if (f == 1) {
      EXPECT_FALSE(shown("btXJump"));
    } else if (landing == 0) {
      EXPECT_TRUE(shown("btXJump") && shown("btXDash")) << "frame " << f;
    }
  }
  EXPECT_NEAR(300 - top, c.peak, 1e-9);
  EXPECT_EQ(topFrame, c.peakFrame);
  EXPECT_EQ(landing, c.landingFrame);
  EXPECT_TRUE(shown("btXJump"));  // still up on the landing frame
  frames(1);
  EXPECT_FALSE(shown("btXJump"));  // and down on the one after
  EXPECT_FALSE(shown("btXDash"));
  EXPECT_EQ(sequence(), "running");
}

INSTANTIATE_TEST_SUITE_P(Remainders, JumpHeight,
                         ::testing::Values(JumpCase{"fromRest", 0, 192.1, 17, 35},
                                           JumpCase{"afterAJump", -0.3, 187.0, 17, 35},
                                           JumpCase{"lowestRemainder", -1.3 + 1e-12, 170.4, 16, 33}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(JumpTest, LeavesTheDecayRemainderAndPlaysItsSound) {
  ASSERT_TRUE(press("btJump"));
  frames(1);
  EXPECT_EQ(sequence(), "jumping");
  EXPECT_TRUE(played("sound/jump1.mp3"));
  ASSERT_GT(until([&] { return state().onGround; }, 40), 0);
  // The decay stops at its first value at or below 0 and stays there.
  EXPECT_NEAR(hero().accel, -0.3, 1e-9);
  frames(10);
  EXPECT_NEAR(hero().accel, -0.3, 1e-9);
}

// Each case spoils one condition of the jump just before the touch-down.
struct RefusedCase {
  const char* name;
  void (*arrange)(game::RunContext&);
  bool slideOnto = false;  // the touch begins elsewhere and moves onto the button
};

class JumpRefused : public JumpTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(JumpRefused, ChangesNothing) {
  const RefusedCase& c = GetParam();
  if (c.arrange) c.arrange(ctx());
  const double accelBefore = hero().accel;
  if (c.slideOnto) {
    const auto button = centreOf("btJump");
    ASSERT_TRUE(button);
    touch(engine::TouchPhase::Began, 0, 300, 200);
    touch(engine::TouchPhase::Moved, 0, button->x, button->y);
    touch(engine::TouchPhase::Ended, 0, button->x, button->y);
  } else {
    ASSERT_TRUE(press("btJump"));
  }
  frames(1);
  EXPECT_NE(sequence(), "jumping");
  EXPECT_FALSE(played("sound/jump1.mp3"));
  EXPECT_LT(hero().accel, accelBefore + 1);  // no impulse of 40 was added
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, JumpRefused,
    ::testing::Values(
        RefusedCase{"inTheAir", [](game::RunContext& c) { c.state.onGround = false; c.hero.y = 200; }},
        RefusedCase{"whileDashing", [](game::RunContext& c) { c.hero.state = game::HeroState::Ram; }},
        RefusedCase{"whileStunned", [](game::RunContext& c) { c.hero.state = game::HeroState::Stun; }},
        RefusedCase{"whenLost", [](game::RunContext& c) { c.state.isDead = true; }},
        RefusedCase{"whilePaused", [](game::RunContext& c) { c.state.isPlaying = false; }},
        RefusedCase{"markShown", [](game::RunContext& c) { game::lockJump(c, true); }},
        RefusedCase{"slidOntoTheButton", nullptr, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace brunt::test
