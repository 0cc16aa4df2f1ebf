// The bought dynamite: a tap on the car wrecks it for no reward, once.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

class DynamiteTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startQuietRun("route66", 7, R"({"dynamite": 1})");
    ASSERT_TRUE(state().hasDynamite);
    ASSERT_TRUE(shown("tntIcon"));
  }
  void putCar(double x) {
    pools().car.isAlive = true;
    pools().car.x = x;
    pools().car.y = 325;
    frames(1);  // drawn where the test put it
  }
  // A touch that begins at (x, y0) and moves onto the car's centre.
  void touchFrom(float x, float y0) {
    const auto c = centreOf("car1");
    ASSERT_TRUE(c);
    touch(engine::TouchPhase::Began, 0, x, y0);
    touch(engine::TouchPhase::Moved, 0, c->x, c->y);
    touch(engine::TouchPhase::Ended, 0, c->x, c->y);
  }
  bool wrecked() const { return !const_cast<DynamiteTest*>(this)->pools().car.isAlive; }
};

TEST_F(DynamiteTest, ATouchThatBeganOnTheCarWrecksItForNothing) {
  putCar(350);
  const auto c = centreOf("car1");
  ASSERT_TRUE(c);
  ASSERT_LT(c->y, 320);
  const double score = hero().score, money = hero().money, life = hero().life;
  touchFrom(c->x, 300);
  frames(1);
  EXPECT_TRUE(wrecked());
  EXPECT_FALSE(state().hasDynamite);
  EXPECT_FALSE(shown("tntIcon"));
  EXPECT_TRUE(played("sound/boom_2.mp3"));
  EXPECT_TRUE(pools().explosionCar.isAlive);
  EXPECT_NEAR(hero().score, score, 0.11);  // a road block may count its 0.1
  EXPECT_DOUBLE_EQ(hero().money, money);
  EXPECT_NEAR(hero().life, life - 0.06, 1e-9);
  EXPECT_EQ(state().carCount, 0);
}

TEST_F(DynamiteTest, ATouchThatBeganLowDoesNothing) {
  putCar(350);
  touchFrom(350, 330);
  frames(1);
  EXPECT_FALSE(wrecked());
  EXPECT_TRUE(state().hasDynamite);
}

TEST_F(DynamiteTest, WorksOnce) {
  putCar(350);
  touchFrom(350, 300);
  frames(1);
  ASSERT_TRUE(wrecked());
  putCar(350);
  touchFrom(350, 300);
  frames(1);
  EXPECT_FALSE(wrecked());
}

TEST_F(DynamiteTest, NotWhileStunned) {
  putCar(350);
  hero().state = game::HeroState::Stun;
  touchFrom(350, 300);
  frames(1);
  EXPECT_FALSE(wrecked());
  EXPECT_TRUE(state().hasDynamite);
}

TEST_F(DynamiteTest, TheTKeyNeedsTheCarOnScreen) {
  putCar(900);  // still off the right edge
  key("T");
  frames(1);
  EXPECT_FALSE(wrecked());
  EXPECT_TRUE(state().hasDynamite);
  putCar(350);
  key("T");
  frames(1);
  EXPECT_TRUE(wrecked());
  EXPECT_FALSE(state().hasDynamite);
}

}  // namespace
}  // namespace brunt::test
