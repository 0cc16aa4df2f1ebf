// The HUD's controls, pause menu and item icons show the run's state at the end of every
// frame, whatever changed it: a landing, a dash and its end, the pause, a used item.
#include <gtest/gtest.h>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

class HudMirrorTest : public test::RunFixture {};

TEST_F(HudMirrorTest, ControlsShowTheStateAfterEveryFrame) {
  startRun("route66", R"({"dynamite": 1, "boost": 1})");
  ASSERT_NE(run().hud.tntIcon, nullptr);
  ASSERT_NE(run().hud.boostIcon, nullptr);
  struct Seen {
    bool on = false, off = false;
    void add(bool v) { (v ? on : off) = true; }
  } locked, marked, paused, dynamite, boost;
  for (int f = 1; f <= 700; ++f) {
    topUpLife();
    if (f % 41 == 0) press("btDash");
    if (f % 29 == 0) press("btJump");
    if (f == 300 || f == 340) key("P");
    if (f == 400) key("B");
    if (f == 450) key("T");
    if (f == 500) press("btPause");
    if (f == 530) press("btResume");
    frames(1);
    const RunState& s = run().state;
    const RunHud& h = run().hud;
    const auto shown = [](const engine::DisplayObject* o) { return o->alpha > 0; };
    ASSERT_EQ(shown(h.btJump), s.jumpShown) << "frame " << f;
    ASSERT_EQ(shown(h.btDash), s.dashShown) << "frame " << f;
    ASSERT_EQ(shown(h.btXJump), s.jumpLocked) << "frame " << f;
    ASSERT_EQ(shown(h.btXDash), s.dashMarked) << "frame " << f;
    ASSERT_EQ(shown(h.btResume), s.paused) << "frame " << f;
    ASSERT_EQ(shown(h.btQuit), s.paused) << "frame " << f;
    ASSERT_EQ(shown(h.tntIcon), s.hasDynamite) << "frame " << f;
    ASSERT_EQ(shown(h.boostIcon), s.hasBoost) << "frame " << f;
    locked.add(s.jumpLocked);
    marked.add(s.dashMarked);
    paused.add(s.paused);
    dynamite.add(s.hasDynamite);
    boost.add(s.hasBoost);
  }
  // Every control went both ways, so each comparison above was made on a change.
  for (const Seen* seen : {&locked, &marked, &paused, &boost}) {
    EXPECT_TRUE(seen->on);
    EXPECT_TRUE(seen->off);
  }
  EXPECT_TRUE(dynamite.on);
}

// A press that pauses finds the menu up in the same tick: a second press on resume
// delivered right after it answers at once.
TEST_F(HudMirrorTest, PauseMenuIsUpBeforeTheFrameEnds) {
  startRun("route66");
  key("P");
  tap("btResume");
  frames(1);
  EXPECT_FALSE(run().state.paused);
  EXPECT_TRUE(run().state.isPlaying);
  EXPECT_EQ(run().hud.btResume->alpha, 0);
}

// The goal animation rests until a count meets its goal left, and plays from the end of
// that very frame.
TEST_F(HudMirrorTest, GoalAnimationPlaysInTheFrameTheGoalIsMet) {
  startRun("route66");
  const engine::Sprite* goal = run().hud.goalUnlock;
  ASSERT_NE(goal, nullptr);
  RunState& s = run().state;
  const double target = s.distance + 10;  // the distance grows by 0.5 a block
  s.meterGoalLeft = target;
  bool met = false;
  for (int f = 1; f <= 3000 && !met; ++f) {
    topUpLife();
    frames(1);
    met = s.distance >= target;
    ASSERT_EQ(goal->isPlaying(), met) << "frame " << f << ", distance " << s.distance;
  }
  ASSERT_TRUE(met);
  EXPECT_EQ(goal->sequence(), "goal");
}

}  // namespace
}  // namespace brunt::game
