// The boost slide: a swipe to the right that began well inside the screen.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

// Spends the one boost of a run by slide or by key and checks the speed, the icon and the sound
// that follow. The fixture starts a quiet run from a save that holds a boost, and a slide or key
// press shows its effect only after the next frame. The table varies where the slide starts and
// ends; the single tests cover a second use, a knock-down, a pause and the B key.
struct BoostCase {
  const char* name;
  float xStart, xEnd;
  bool accepted;
};

// SetUp must not call GetParam, because the TEST_F tests share this class and have no parameter.
class BoostSlide : public GameplayFixture, public ::testing::WithParamInterface<BoostCase> {
 protected:
  void SetUp() override {
    startQuietRun("route66", 7, R"({"boost": 1})");
    ASSERT_TRUE(state().hasBoost);
    ASSERT_TRUE(shown("boostIcon"));
    state().maxSpeed = 500;  // so the whole +50 shows
  }
  // No frame is run between the three touches, so the next one meets a finished gesture.
  void slide(float x0, float x1) {
    touch(engine::TouchPhase::Began, 0, x0, 200);
    touch(engine::TouchPhase::Moved, 0, (x0 + x1) / 2, 200);
    touch(engine::TouchPhase::Ended, 0, x1, 200);
  }
};

TEST_P(BoostSlide, AddsFiftyOnlyInsideItsBounds) {
  const BoostCase& c = GetParam();
  state().runSpeed = 30;
  slide(c.xStart, c.xEnd);
  frames(1);
  // One frame of running adds 0.015, so 30 becomes 80.015 with the boost and 30.015 without.
  EXPECT_NEAR(state().runSpeed, c.accepted ? 80.015 : 30.015, 1e-9);
  EXPECT_EQ(state().hasBoost, !c.accepted);
  EXPECT_EQ(shown("boostIcon"), !c.accepted);
  EXPECT_EQ(played("sound/swoosh.mp3"), c.accepted);
}

// The start must lie strictly between 50 and 450, and the end must be to the right of it.
INSTANTIATE_TEST_SUITE_P(Bounds, BoostSlide,
                         ::testing::Values(BoostCase{"startsAt40", 40, 300, false},
                                           BoostCase{"startsAt50", 50, 300, false},
                                           BoostCase{"startsAt51", 51, 300, true},
                                           BoostCase{"startsAt449", 449, 500, true},
                                           BoostCase{"startsAt450", 450, 500, false},
                                           BoostCase{"startsAt460", 460, 500, false},
                                           BoostCase{"endsLeftOfItsStart", 300, 100, false},
                                           BoostCase{"endsWhereItBegan", 300, 300, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoostSlide, WorksOnceOnly) {
  slide(100, 300);
  frames(1);
  ASSERT_FALSE(state().hasBoost);
  const double speed = state().runSpeed;
  slide(100, 300);
  frames(1);
  EXPECT_NEAR(state().runSpeed, speed + 0.015, 1e-9);
}

TEST_F(BoostSlide, DuringAKnockDownIsSpentAndBrakedAway) {
  hero().state = game::HeroState::Stun;
  state().runSpeed = 0;
  slide(100, 300);
  frames(1);
  EXPECT_FALSE(state().hasBoost);
  EXPECT_DOUBLE_EQ(state().runSpeed, 45);  // 50, then the first brake of 5
  // Nine more brakes of 5 take the remaining 45 to exactly 0.
  frames(9);
  EXPECT_DOUBLE_EQ(state().runSpeed, 0);
}

TEST_F(BoostSlide, WaitsWhilePaused) {
  state().isPlaying = false;
  slide(100, 300);
  frames(1);
  EXPECT_TRUE(state().hasBoost);
}

TEST_F(BoostSlide, TheBKeyIsTheSameBoost) {
  state().runSpeed = 30;
  key("B");
  frames(1);
  EXPECT_FALSE(state().hasBoost);
  EXPECT_NEAR(state().runSpeed, 80.015, 1e-9);
}

}  // namespace
}  // namespace brunt::test
