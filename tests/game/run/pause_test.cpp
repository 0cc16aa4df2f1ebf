// Pause and resume, quitting from the pause, the lost window focus and the keys.
#include <gtest/gtest.h>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

// Drives a live course frame by frame and checks what holds still, what resumes and what is saved.
// Each scenario begins with startClear(), which boots the course and leaves the hero on a road
// where no event is due. Input is only queued by press(), touch(), key() and queueSystem(), so it
// shows its effect after the next frames() call. Between frames the scenarios read and edit the
// same RunContext the game is using. The two parameterised suites build on this fixture, so their
// cases start from the same state.
class PauseTest : public test::RunFixture {
 protected:
  // Nothing is booted here, because the course and the saved data differ between tests; each one
  // passes its own to startClear().
  void SetUp() override {}
  void startClear(const std::string& course = "route66", const std::string& json = "") {
    startRun(course, json);
    clearRoad();
    frames(5);
    // A failed ASSERT leaves only this helper, not the test that called it. The hero has to be on
    // the ground because the jump and the dash of the scenarios start from there.
    ASSERT_TRUE(run().state.onGround);
  }
  // Frames until the dash is over, counting the one just run.
  int framesUntilDashEnds() {
    int n = 0;
    // The limit of 100 keeps a dash that never ends from hanging the test. Without a dash under
    // way the loop does not run and the result is 0.
    while (run().hero.state == HeroState::Ram && n < 100) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(PauseTest, PauseHoldsTheRestOfTheDash) {
  startClear();
  // A dash without a pause, for reference.
  press("btDash");
  frames(1);
  ASSERT_EQ(run().hero.state, HeroState::Ram);
  // The 1 is the frame that started the dash, which had run before the counting began. If the loop
  // then counts 19 frames, the full dash is 20.
  const int full = 1 + framesUntilDashEnds();
  ASSERT_GT(full, 10);
  // The second dash is made in the same run, so the first must leave enough energy. Checking it
  // here shows a shortage as such, and not as a dash that fails to start.
  ASSERT_GE(run().hero.energy, 32);

  press("btDash");
  frames(1);
  ASSERT_EQ(run().hero.state, HeroState::Ram);
  frames(4);
  press("btPause");
  frames(1);
  ASSERT_FALSE(flag("isPlaying"));
  // Both values are read after the frame that handled the pause, so they are the frozen ones. The
  // comparisons below are exact: even one step of the timer or the road would fail them.
  const double remaining = number("timer1.remaining");
  const double distance = number("distance");
  EXPECT_GT(remaining, 0);
  frames(40);
  EXPECT_EQ(run().hero.state, HeroState::Ram) << "the dash ended during the pause";
  EXPECT_EQ(number("timer1.remaining"), remaining);
  EXPECT_EQ(number("distance"), distance) << "the road moved during the pause";
  EXPECT_FALSE(run().hero.sprite->isPlaying());
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Paused);

  press("btResume");
  frames(1);
  EXPECT_TRUE(flag("isPlaying"));
  EXPECT_EQ(run().hud.btResume->alpha, 0);
  EXPECT_EQ(run().hud.btQuit->alpha, 0);
  EXPECT_TRUE(run().hero.sprite->isPlaying());
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  // Five frames of the dash had run before the pause.
  EXPECT_EQ(1 + framesUntilDashEnds(), full - 5);
}

TEST_F(PauseTest, QuitFromThePauseCreditsNothingButTakesTheUsedDynamite) {
  startClear("route66", R"({"dynamite": 1, "boost": 1, "moneyUsa": 7})");
  provide("carte");
  ASSERT_TRUE(flag("hasDynamite"));
  Car& car = run().pools.car;
  car.isAlive = true;
  car.x = 400;
  car.y = run().state.groundY - 50;
  // One frame with the car in place before its centre is looked up, so that the touch goes where
  // the car is shown.
  frames(1);
  auto at = centreOf("car1");
  ASSERT_TRUE(at.has_value());
  ASSERT_LT(at->y, 320);
  // Finger 1 stays clear of finger 0, which press() uses. Both events are queued for the same
  // frame, so this is a quick tap on the car.
  touch(engine::TouchPhase::Began, 1, at->x, at->y);
  touch(engine::TouchPhase::Ended, 1, at->x, at->y);
  frames(1);
  ASSERT_FALSE(flag("hasDynamite"));
  EXPECT_EQ(run().hud.tntIcon->alpha, 0);

  // Gives the run something it could credit. If quitting paid it out, the stored money would move
  // from 7, and the nerds, the cars and the score from 0.
  run().state.nerdCount = 5;
  run().state.carCount = 1;
  run().hero.money = 40;
  run().hero.score = 300;
  press("btPause");
  frames(2);
  press("btQuit");
  frames(1);
  EXPECT_EQ(scene(), "carte");
  EXPECT_EQ(data().number("dynamite"), 0) << "a used dynamite is taken away";
  EXPECT_EQ(data().number("boost"), 1) << "a boost not used waits for the next run";
  EXPECT_EQ(data().number("moneyUsa"), 7);
  EXPECT_EQ(data().number("nerds"), 0);
  EXPECT_EQ(data().number("cars"), 0);
  EXPECT_EQ(data().number("score66"), 0);
  EXPECT_EQ(data().list("posRoad"), (std::vector<double>{1000, 1000}));
}

TEST_F(PauseTest, QuitAnswersOnlyATouchDown) {
  startClear();
  provide("carte");
  press("btPause");
  frames(2);
  auto at = centreOf("btQuit");
  ASSERT_TRUE(at.has_value());
  // A finger that came down elsewhere and slid onto the button.
  touch(engine::TouchPhase::Began, 1, at->x - 120, at->y + 100);
  // The finger is on the button when it moves and when it lifts, but its Began lay 120 units to
  // the left and 100 down. The scene must therefore stay as it is.
  touch(engine::TouchPhase::Moved, 1, at->x, at->y);
  touch(engine::TouchPhase::Ended, 1, at->x, at->y);
  frames(2);
  EXPECT_EQ(scene(), "route66");
}

// One situation in which the focus is lost: a label for failure messages, an edit that brings the
// run into that phase, and whether a pause must follow. The edit is a plain function pointer, so
// its lambda cannot capture anything.
struct FocusCase {
  const char* what;
  void (*prepare)(RunContext&);
  bool pauses;
};

// PauseTest already is a gtest Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class FocusLostTest : public PauseTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLostTest, PausesOnlyAPlayingRun) {
  startClear();
  GetParam().prepare(run());
  // The run gets one frame with the edited state before the focus event is queued, so the event
  // meets the phase and not the edit.
  frames(1);
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  EXPECT_EQ(!flag("isPlaying"), GetParam().pauses) << GetParam().what;
  EXPECT_EQ(run().hud.btResume->alpha, GetParam().pauses ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Phases, FocusLostTest,
    ::testing::Values(FocusCase{"playing", [](RunContext&) {}, true},
                      FocusCase{"dying", [](RunContext& r) { r.hero.life = 0.01; }, false},
                      FocusCase{"after the end wall", [](RunContext& r) { r.pools.endWall.destroyed = true; },
                                false}));

// Here the pause comes from the window and not from the button, and it must freeze the same dash
// timer.
TEST_F(PauseTest, FocusLostDuringADashKeepsItsRest) {
  startClear();
  press("btDash");
  frames(3);
  ASSERT_EQ(run().hero.state, HeroState::Ram);
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  const double remaining = number("timer1.remaining");
  frames(30);
  EXPECT_EQ(run().hero.state, HeroState::Ram);
  EXPECT_EQ(number("timer1.remaining"), remaining);
}

// Goes through all four pairings: Escape pauses and P resumes, then P pauses and Escape resumes.
// Each key is thus a toggle, whichever key was used before.
TEST_F(PauseTest, KeysPauseAndResume) {
  startClear();
  key("Escape");
  frames(1);
  EXPECT_FALSE(flag("isPlaying"));
  EXPECT_EQ(run().hud.btResume->alpha, 1);
  key("P");
  frames(1);
  EXPECT_TRUE(flag("isPlaying"));
  EXPECT_EQ(run().hud.btResume->alpha, 0);
  key("P");
  frames(1);
  EXPECT_FALSE(flag("isPlaying"));
  key("Escape");
  frames(1);
  EXPECT_TRUE(flag("isPlaying"));
}

// A key and a check on the run one frame after it. For a jump the check is accel above 30, read at
// once because accel falls again while the hero is in the air.
struct KeyCase {
  const char* key;
  bool (*acted)(const RunContext&);
};

class ControlKeyTest : public PauseTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ControlKeyTest, ActsAsThePressOfItsControl) {
  // The saved boost is there for the B case, which passes only when hasBoost has gone from set to
  // cleared.
  startClear("route66", R"({"boost": 1})");
  key(GetParam().key);
  frames(1);
  EXPECT_TRUE(GetParam().acted(run())) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ControlKeyTest,
    ::testing::Values(KeyCase{"Space", [](const RunContext& r) { return r.hero.accel > 30; }},
                      KeyCase{"Up", [](const RunContext& r) { return r.hero.accel > 30; }},
                      KeyCase{"Right", [](const RunContext& r) { return r.hero.state == HeroState::Ram; }},
                      KeyCase{"D", [](const RunContext& r) { return r.hero.state == HeroState::Ram; }},
                      KeyCase{"B", [](const RunContext& r) { return !r.state.hasBoost; }}));

TEST_F(PauseTest, KeysFollowTheControlsConditions) {
  startClear("route66", R"({"boost": 1})");
  key("Escape");
  frames(1);
  // Paused: neither jump nor dash acts.
  key("Space");
  key("Right");
  frames(1);
  EXPECT_EQ(run().hero.accel, 0);
  EXPECT_EQ(run().hero.state, HeroState::Normal);
  // Nor a second jump in the air.
  key("Escape");
  frames(1);
  key("Space");
  frames(3);
  // Three frames into the jump accel is already falling. A second jump would lift it again, so a
  // lower value one frame later shows that the key did nothing.
  const double accel = run().hero.accel;
  key("Space");
  frames(1);
  EXPECT_LT(run().hero.accel, accel);
}

TEST_F(PauseTest, TheDynamiteKeyNeedsTheCarOnScreen) {
  startClear("route66", R"({"dynamite": 1})");
  Car& car = run().pools.car;
  car.isAlive = true;
  car.x = 1200;  // still beyond the right edge
  car.y = run().state.groundY - 50;
  frames(1);
  key("T");
  frames(1);
  EXPECT_TRUE(flag("hasDynamite"));
  car.x = 400;
  // The frame before the key lets the run take in the car's new position. Only x has changed since
  // the refused attempt, so the position alone decides between the two results.
  frames(1);
  key("T");
  frames(1);
  EXPECT_FALSE(flag("hasDynamite"));
  EXPECT_FALSE(run().pools.car.isAlive);
}

}  // namespace
}  // namespace brunt::game
