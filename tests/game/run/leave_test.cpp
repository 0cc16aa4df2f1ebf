// The ways out of a finished run: Next, Menu, Retry and Shop.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

class LeaveTest : public test::RunFixture {
 protected:
  void SetUp() override {}
  void start(const std::string& course, const std::string& json = "") {
    startRun(course, json);
    for (const char* s : {"carte", "ending", "restart", "shop"}) provide(s);
    frames(3);
  }
  // Breaks the end wall and lets the road brake to a stop; a pause taken while it brakes
  // does not hold the finish back.
  void win(bool pauseWhileBraking = false) {
    run().pools.endWall.destroyed = true;
    run().state.runSpeed = 10;
    if (pauseWhileBraking) press("btPause");
    frames(6);
    ASSERT_TRUE(run().state.isFinished);
    ASSERT_EQ(run().state.isPlaying, !pauseWhileBraking);
  }
  // Runs the panel's slide until the named button has come into view, the panel still
  // on its way down.
  void untilOnScreen(const char* button) {
    for (int i = 0; i < 15; ++i) {
      auto at = centreOf(button);
      ASSERT_TRUE(at.has_value()) << button;
      if (at->y > 20) break;
      frames(1);
    }
    ASSERT_GT(centreOf(button)->y, 20) << button << " never came into view";
    ASSERT_FALSE(run().panel.arrived) << "the panel is already down";
  }
  void lose() {
    run().hero.life = 0.05;
    frames(48);
    ASSERT_EQ(run().panel.failsPage->alpha, 1);
  }
  bool clicked() const {
    auto s = sounds();
    return std::find(s.begin(), s.end(), "sound/click.mp3") != s.end();
  }
};

struct NextCase {
  const char* course;
  double credit;
  const char* target;
  bool pausedWhileBraking;  // the pause's quit button is still shown when Next comes
};

class NextTest : public LeaveTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, LeadsOnFromAWonCourse) {
  const NextCase& c = GetParam();
  start(c.course, std::string(R"({"credit": )") + std::to_string(c.credit) + "}");
  win(c.pausedWhileBraking);
  // Next answers as soon as it is shown, while the panel still comes down.
  untilOnScreen("btNext");
  tap("btNext");
  frames(1);
  EXPECT_EQ(scene(), c.target);
  EXPECT_TRUE(clicked());
}

INSTANTIATE_TEST_SUITE_P(Courses, NextTest,
                         ::testing::Values(NextCase{"paris", 0, "ending", false}, NextCase{"paris", 1, "carte", false},
                                           NextCase{"route66", 0, "carte", false},
                                           NextCase{"montreal", 0, "carte", false},
                                           NextCase{"paris", 0, "ending", true}));

TEST_F(LeaveTest, MenuAfterALostRunGoesToTheMap) {
  start("endless");
  lose();
  EXPECT_EQ(run().panel.btNext->alpha, 0);
  // Menu too answers before the panel is down.
  untilOnScreen("btExit");
  tap("btExit");
  frames(1);
  EXPECT_EQ(scene(), "carte");
}

struct PanelButtonCase {
  const char* button;
  const char* target;
};

class RetryAndShopTest : public LeaveTest, public ::testing::WithParamInterface<PanelButtonCase> {};

TEST_P(RetryAndShopTest, AnswerOnlyOnceThePanelIsDown) {
  start("route66");
  lose();
  untilOnScreen(GetParam().button);
  tap(GetParam().button);
  frames(1);
  EXPECT_EQ(scene(), "route66") << GetParam().button << " answered while the panel came down";
  frames(15);
  ASSERT_TRUE(run().panel.arrived);
  tap(GetParam().button);
  frames(1);
  EXPECT_EQ(scene(), GetParam().target);
  EXPECT_TRUE(clicked());
}

INSTANTIATE_TEST_SUITE_P(Buttons, RetryAndShopTest,
                         ::testing::Values(PanelButtonCase{"btReStart", "restart"},
                                           PanelButtonCase{"btShop", "shop"}));

TEST_F(LeaveTest, RetryRebuildsTheCourseThroughTheRestartRelay) {
  start("montreal");
  lose();
  frames(16);
  tap("btReStart");
  frames(1);
  EXPECT_EQ(scene(), "restart");
  EXPECT_TRUE(clicked());
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  // The relay comes back to the course, built from scratch: nothing of the lost run is left.
  const uint64_t decodedBefore = engine().display().pictureDecodes();
  for (int i = 0; i < 120 && scene() != "montreal"; ++i) frames(1);
  ASSERT_EQ(scene(), "montreal");
  // ... from pictures still decoded: a retry reads none from the disk.
  EXPECT_EQ(engine().display().pictureDecodes(), decodedBefore);
  for (int i = 0; i < 60 && !run().state.isPlaying; ++i) frames(1);
  EXPECT_FALSE(run().state.isDead);
  EXPECT_EQ(run().state.deathCountdown, 1200);
  EXPECT_GT(run().hero.life, run().state.maxLife - 1) << "a fresh hero";
  EXPECT_EQ(run().panel.failsPage->alpha, 0);
}

TEST_F(LeaveTest, AUsedBoostIsTakenAwayWhenTheRunIsLeft) {
  start("route66", R"({"boost": 1, "dynamite": 1})");
  key("B");
  frames(1);
  ASSERT_FALSE(run().state.hasBoost);
  lose();
  frames(16);
  tap("btExit");
  frames(1);
  EXPECT_EQ(data().number("boost"), 0);
  EXPECT_EQ(data().number("dynamite"), 1);
}

}  // namespace
}  // namespace brunt::game
