// Death and the 48-frame dying phase.
#include <gtest/gtest.h>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

class DyingTest : public test::RunFixture {
 protected:
  // Life that the next playing frame's drain of 0.06 takes to 0 or below.
  void dieNextFrame() { run().hero.life = 0.05; }
};

TEST_F(DyingTest, LastsFortyEightFramesCountingTheFrameOfDeath) {
  startRun("route66");
  frames(5);
  dieNextFrame();
  frames(1);
  ASSERT_TRUE(flag("isDead"));
  // The frame of death already ran the first dying step.
  EXPECT_EQ(number("deathCountdown"), 1200 - 25);
  EXPECT_EQ(run().hero.sprite->sequence(), "mort");
  frames(46);
  EXPECT_EQ(number("deathCountdown"), 25);
  EXPECT_EQ(run().panel.failsPage->alpha, 0) << "endGame came before the 48th frame";
  EXPECT_EQ(run().state.runSpeed, 0);
  const int saves = data().saveCount();
  frames(1);
  EXPECT_EQ(number("deathCountdown"), 0);
  EXPECT_EQ(run().panel.failsPage->alpha, 1);
  EXPECT_EQ(run().panel.btExit->alpha, 1);
  EXPECT_EQ(data().saveCount(), saves + 1);
  // endGame runs once: the dying phase is over.
  frames(30);
  EXPECT_EQ(data().saveCount(), saves + 1);
}

TEST_F(DyingTest, DistanceStopsWithTheRoad) {
  startRun("route66");
  frames(200);
  dieNextFrame();
  frames(2);
  const double distance = number("distance");
  frames(40);
  EXPECT_EQ(number("distance"), distance);
}

TEST_F(DyingTest, ALostRunCannotBePaused) {
  startRun("route66");
  frames(3);
  dieNextFrame();
  frames(1);
  press("btPause");
  frames(2);
  EXPECT_TRUE(flag("isPlaying"));
  EXPECT_EQ(run().hud.btResume->alpha, 0);
}

TEST_F(DyingTest, AStunnedHeroIsNeitherDrainedNorCut) {
  startRun("route66");
  frames(3);
  run().hero.state = HeroState::Stun;
  run().hero.life = 70;  // above maxLife 50
  frames(1);
  EXPECT_EQ(run().hero.life, 70);
}

}  // namespace
}  // namespace brunt::game
