// The big coin: caught only in mid-jump, then a cool-down of 301 to 450 frames.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

struct CoinCase {
  const char* name;
  const char* course;
  double money;
  double score;
};

class BigCoinCatch : public GameplayFixture, public ::testing::WithParamInterface<CoinCase> {
 protected:
  void SetUp() override {
    startQuietRun(GetParam().course);
  }
};

TEST_P(BigCoinCatch, AtTheTopOfAFullJump) {
  const CoinCase& c = GetParam();
  ASSERT_TRUE(press("btJump"));
  frames(16);
  game::BigCoin& coin = pools().bigCoin;
  coin.isAlive = true;
  coin.x = 110 + state().runSpeed / 6;  // right over the box after this frame's step
  const double score = hero().score;
  frames(1);  // the 17th frame: the top
  EXPECT_FALSE(coin.isAlive);
  EXPECT_DOUBLE_EQ(coin.x, 1000);
  EXPECT_DOUBLE_EQ(hero().money, c.money);
  EXPECT_NEAR(hero().score, score + c.score, 0.11);  // a road block may add its 0.1
  EXPECT_TRUE(coin.isTaken);
  EXPECT_GE(coin.cooldown, 301);
  EXPECT_LE(coin.cooldown, 450);
  EXPECT_TRUE(played("sound/kekling.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Courses, BigCoinCatch,
                         ::testing::Values(CoinCase{"road66", "route66", 20, 0}, CoinCase{"paris", "paris", 20, 0},
                                           CoinCase{"endless", "endless", 0, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

class CoinTest : public GameplayFixture {
 protected:
  void SetUp() override {
    startRun("route66");
    quietRoad();
    longLife();
    frames(2);
  }
};

TEST_F(CoinTest, OutOfReachOfAHeroBelow49Point5) {
  game::BigCoin& coin = pools().bigCoin;
  holdHeroAt(251);  // 49 above the road: the box's top is at 201, the coin's bottom at 200.5
  coin.isAlive = true;
  coin.x = 110;
  stopRoad();
  frames(1);
  EXPECT_TRUE(coin.isAlive);
  holdHeroAt(250);
  frames(1);
  EXPECT_FALSE(coin.isAlive);
}

TEST_F(CoinTest, TheCoolDownRunsItsFramesToTheLast) {
  game::BigCoin& coin = pools().bigCoin;
  holdHeroAt(200);
  coin.isAlive = true;
  coin.x = 110;
  stopRoad();
  frames(1);
  ASSERT_TRUE(coin.isTaken);
  const int frames0 = coin.cooldown;
  frames(frames0 - 1);
  EXPECT_EQ(coin.cooldown, 1);
  EXPECT_TRUE(coin.isTaken);
  frames(1);
  EXPECT_EQ(coin.cooldown, 0);
  EXPECT_FALSE(coin.isTaken);
}

TEST_F(CoinTest, TheCoolDownDrawsFromItsWholeRange) {
  // 301 to 450: over many catches both ends of the range show up and nothing lies outside.
  game::BigCoin& coin = pools().bigCoin;
  int low = 1000, high = 0;
  for (int i = 0; i < 400; ++i) {
    holdHeroAt(200);
    coin.isAlive = true;
    coin.x = 110;
    coin.cooldown = 0;
    coin.isTaken = false;
    stopRoad();
    frames(1);
    low = std::min(low, coin.cooldown + 1);  // this frame's updateCoin has not run on it yet
    high = std::max(high, coin.cooldown + 1);
  }
  EXPECT_EQ(low, 301);
  EXPECT_EQ(high, 450);
}

}  // namespace
}  // namespace brunt::test
