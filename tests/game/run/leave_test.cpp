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
    restartIsTheRelay_ = engine().scenes().has("restart");
    for (const char* s : {"carte", "ending", "restart", "shop"}) ensureScene(s);
    frames(3);
  }
  void win() {
    run().pools.endWall.destroyed = true;
    run().state.runSpeed = 10;
    frames(6);
    ASSERT_TRUE(run().state.isFinished);
  }
  void lose() {
    run().hero.life = 0.05;
    frames(48);
    ASSERT_EQ(run().panel.failsPage->alpha, 1);
  }
  bool restartIsTheRelay_ = false;
  bool clicked() const {
    auto s = sounds();
    return std::find(s.begin(), s.end(), "sound/click.mp3") != s.end();
  }
};

struct NextCase {
  const char* course;
  double credit;
  const char* target;
};

class NextTest : public LeaveTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, LeadsOnFromAWonCourse) {
  const NextCase& c = GetParam();
  start(c.course, std::string(R"({"credit": )") + std::to_string(c.credit) + "}");
  win();
  // The panel comes down in 500 ms; until then its buttons do not answer.
  tap("btNext");
  frames(1);
  EXPECT_EQ(scene(), c.course);
  frames(15);
  tap("btNext");
  frames(1);
  EXPECT_EQ(scene(), c.target);
  EXPECT_TRUE(clicked());
}

INSTANTIATE_TEST_SUITE_P(Courses, NextTest,
                         ::testing::Values(NextCase{"paris", 0, "ending"}, NextCase{"paris", 1, "carte"},
                                           NextCase{"route66", 0, "carte"}, NextCase{"montreal", 0, "carte"}));

TEST_F(LeaveTest, MenuAfterALostRunGoesToTheMap) {
  start("endless");
  lose();
  frames(16);
  EXPECT_EQ(run().panel.btNext->alpha, 0);
  tap("btExit");
  frames(1);
  EXPECT_EQ(scene(), "carte");
}

TEST_F(LeaveTest, RetryRebuildsTheCourseThroughTheRestartRelay) {
  start("montreal");
  lose();
  frames(16);
  tap("btReStart");
  frames(1);
  EXPECT_EQ(scene(), "restart");
  EXPECT_TRUE(clicked());
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  if (!restartIsTheRelay_) return;  // a stand-in scene stays where it is
  // The relay comes back to the course, built from scratch: nothing of the lost run is left.
  for (int i = 0; i < 120 && scene() != "montreal"; ++i) frames(1);
  ASSERT_EQ(scene(), "montreal");
  for (int i = 0; i < 60 && !run().state.isPlaying; ++i) frames(1);
  EXPECT_FALSE(run().state.isDead);
  EXPECT_EQ(run().state.deathCountdown, 1200);
  EXPECT_GT(run().hero.life, run().state.maxLife - 1) << "a fresh hero";
  EXPECT_EQ(run().panel.failsPage->alpha, 0);
}

TEST_F(LeaveTest, ShopFromTheResults) {
  start("route66");
  lose();
  frames(16);
  tap("btShop");
  frames(1);
  EXPECT_EQ(scene(), "shop");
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
