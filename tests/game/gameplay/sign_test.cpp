// The sign: its board knocks down a hero high in a jump, and it never stands on a car or
// over a pit.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

struct SignCase {
  const char* name;
  const char* course;
  double by;
  bool knocksDown;
};

class SignHit : public GameplayFixture, public ::testing::WithParamInterface<SignCase> {
 protected:
  void SetUp() override {
    startQuietRun(GetParam().course);
  }
};

TEST_P(SignHit, OnlyAHeroHighInAJump) {
  const SignCase& c = GetParam();
  game::Sign& s = pools().sign;
  s.isAlive = true;
  s.x = s.postX = 110;
  holdHeroAt(c.by);
  hero().life = 20;
  stopRoad();
  frames(1);
  EXPECT_EQ(hero().state == HeroState::Stun, c.knocksDown);
  EXPECT_TRUE(s.isAlive);  // it stays on the road either way
  if (c.knocksDown) {
    EXPECT_DOUBLE_EQ(hero().life, 15);
    EXPECT_TRUE(played("sound/pancarte.mp3"));
    EXPECT_EQ(sequence(), "hit");
    EXPECT_DOUBLE_EQ(state().runSpeed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, SignHit,
                         ::testing::Values(SignCase{"road66Above145", "route66", 144, true},
                                           SignCase{"road66At145", "route66", 145, false},
                                           SignCase{"montrealAbove148", "montreal", 147, true},
                                           SignCase{"montrealAt148", "montreal", 148, false},
                                           SignCase{"endless", "endless", 140, true},
                                           SignCase{"underItOnTheRoad", "paris", 250, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class SignClearance : public GameplayFixture {
 protected:
  void begin(const char* course) {
    startQuietRun(course);
    game::Sign& s = pools().sign;
    s.isAlive = true;
    s.x = s.postX = 600;
    stopRoad();
  }
};

TEST_F(SignClearance, ACarUnderThePostTakesTheSignAway) {
  begin("route66");
  pools().car.isAlive = true;
  pools().car.x = 650;
  pools().car.y = 325;
  frames(1);
  EXPECT_FALSE(pools().sign.isAlive);
  EXPECT_TRUE(pools().car.isAlive);
}

TEST_F(SignClearance, AFarCarLeavesItStanding) {
  begin("route66");
  pools().car.isAlive = true;
  pools().car.x = 900;  // the boxes are 106 and 210 wide: 600 + 53 < 900 - 105
  pools().car.y = 325;
  frames(1);
  EXPECT_TRUE(pools().sign.isAlive);
}

TEST_F(SignClearance, APitsRimTakesItAwayOnlyWhereHolesArePits) {
  for (const char* course : {"route66", "paris"}) {
    begin(course);
    pools().pit.isAlive = true;
    // At its road height (425) the rim never reaches the post's foot; raised, it does.
    pools().pit.x = 620;
    pools().pit.y = 380;
    frames(1);
    EXPECT_EQ(pools().sign.isAlive, std::string(course) == "route66") << course;
  }
}

}  // namespace
}  // namespace brunt::test
