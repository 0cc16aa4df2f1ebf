// Nerds: rammed whatever the hero's state, kept off cars and holes, and counted.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

using game::HeroState;

class NerdTest : public GameplayFixture {
 protected:
  // With empty data startRun writes no saved game.
  void begin(const char* course, std::string data = "") {
    startQuietRun(course, 7, std::move(data));
  }
  // Takes n from 1, so nerd 3 is slot 2. The result refers to the pool's own entry, which lets a
  // test read what later frames did to it. Clearing isHit makes a slot that was rammed before
  // count as a fresh nerd.
  game::Nerd& putNerd(int n, double x) {
    game::Nerd& s = pools().nerds[static_cast<size_t>(n - 1)];
    s.isAlive = true;
    s.isHit = false;
    s.x = x;
    s.y = 310;
    return s;
  }
};

struct RamCase {
  const char* name;
  const char* course;
  HeroState state;
  // Compared with the hero's whole purse, not with a gain, so each case relies on the run starting
  // with no money.
  double money;      // paid by one nerd
  bool cashPopup;
  float puffOffset;  // the puff's place relative to the nerd
};

class NerdRammed : public NerdTest, public ::testing::WithParamInterface<RamCase> {};

TEST_P(NerdRammed, PaysWhateverTheHerosState) {
  const RamCase& c = GetParam();
  begin(c.course);
  // Set directly rather than through the dash button or a collision, so only the state differs
  // between cases.
  hero().state = c.state;
  hero().energy = 10;
  stopRoad();
  game::Nerd& nerd = putNerd(3, 100);
  const double score = hero().score;
  frames(1);
  EXPECT_TRUE(nerd.isHit);
  EXPECT_EQ(nerd.view->frame(), 2);
  EXPECT_DOUBLE_EQ(hero().score, score + 50);
  EXPECT_DOUBLE_EQ(hero().money, c.money);
  EXPECT_DOUBLE_EQ(hero().energy, 13);
  EXPECT_EQ(state().nerdCount, 1);
  // +2 on the road speed (a stunned hero's road is braked back to 0 by the next frame).
  if (c.state != HeroState::Stun) {
    // From a stopped road, one frame adds its usual 0.015 and the ram adds 2, giving 2.015.
    EXPECT_NEAR(state().runSpeed, 0.015 + 2, 1e-9);
  }
  // Puff and cash popup share the nerd's index: nerd 3 uses slot 2 in all three pools.
  const engine::Sprite* puff = pools().paff[2].view;
  EXPECT_TRUE(puff->isVisible && puff->isPlaying());
  EXPECT_FLOAT_EQ(puff->y, 310 + c.puffOffset);
  EXPECT_EQ(pools().money[2].view != nullptr && pools().money[2].view->isPlaying(), c.cashPopup);
  bool hitSound = false;
  // Any one of the three hit sounds will do.
  for (const char* s : {"sound/hit_01.mp3", "sound/hit_02.mp3", "sound/hit_03.mp3"}) hitSound = hitSound || played(s);
  EXPECT_TRUE(hitSound);
  // It flies off and gives nothing more.
  frames(1);
  // y grows downward, so a smaller y means it has risen. The count staying at 1 shows that a nerd
  // already hit isn't paid for again.
  EXPECT_LT(nerd.y, 310);
  EXPECT_EQ(state().nerdCount, 1);
}

INSTANTIATE_TEST_SUITE_P(States, NerdRammed,
                         ::testing::Values(RamCase{"running", "route66", HeroState::Normal, 1, true, 0},
                                           RamCase{"dashing", "montreal", HeroState::Ram, 1, true, 0},
                                           RamCase{"knockedDown", "route66", HeroState::Stun, 1, true, 0},
                                           RamCase{"paris", "paris", HeroState::Normal, 1, true, -10},
                                           RamCase{"endlessPaysNoMoney", "endless", HeroState::Normal, 0, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NerdTest, AHeroHighInAJumpPassesOver) {
  begin("route66");
  // For contrast, a hero standing on the road at 300 gives 295, which is below 225 on screen and
  // would ram.
  holdHeroAt(220);  // by - 5 = 215 is not below the nerd's 310 - 85
  stopRoad();
  game::Nerd& nerd = putNerd(1, 100);
  frames(1);
  EXPECT_FALSE(nerd.isHit);
}

// Follows one pool slot through its withdrawal and return, so leftovers of the ram (the hit flag,
// the rotation, picture 2) would show up on the reused nerd.
TEST_F(NerdTest, ARammedNerdNearACarIsWithdrawnAndComesBackStanding) {
  begin("route66");
  game::Nerd& nerd = putNerd(1, 300);
  nerd.isHit = true;  // flying off after a ram
  nerd.rotation = -40;
  pools().car.isAlive = true;
  // The gap is 480 - 300 = 180.
  pools().car.x = 480;  // within 185 of it
  pools().car.y = 325;
  stopRoad();
  frames(1);
  EXPECT_FALSE(nerd.isAlive);
  EXPECT_FALSE(nerd.isHit);
  EXPECT_DOUBLE_EQ(nerd.rotation, 0);
  pools().car.isAlive = false;
  // The car is parked again so that it can't keep the returning nerd off.
  pools().car.x = game::kParkX;
  state().event = game::RoadEvent::Nerd;
  state().eventTimer = 300;
  // The road was stopped above, and distance only grows when blocks move far enough to be put
  // back, so it needs speed again before the wait.
  state().runSpeed = 30;
  ASSERT_GT(untilNextBlock(), 0);
  EXPECT_TRUE(nerd.isAlive);
  EXPECT_FALSE(nerd.isHit);
  EXPECT_EQ(nerd.view->frame(), 1);
}

TEST_F(NerdTest, HolesKeepNerdsOffOnlyWhereTheyArePits) {
  for (const char* course : {"route66", "montreal"}) {
    // Each pass boots its own run, so the nerd and pit must be placed after this call.
    begin(course);
    game::Nerd& nerd = putNerd(2, 600);
    pools().pit.isAlive = true;
    pools().pit.x = 700;
    pools().pit.y = 425;
    stopRoad();
    frames(1);
    EXPECT_EQ(nerd.isAlive, std::string(course) == "route66") << course;
  }
}

TEST_F(NerdTest, TheGoalBadgePlaysWhenTheCountMeetsItsGoal) {
  // With 8 of 10 already saved, 2 are left: the first ram brings the run's count to 1 and the
  // badge stays still, the second brings it to 2 and plays it.
  begin("route66", R"({"angryNerdGoal": 10, "nerds": 8})");
  ASSERT_TRUE(state().nerdGoalLeft.has_value());
  ASSERT_DOUBLE_EQ(*state().nerdGoalLeft, 2);
  stopRoad();
  putNerd(1, 100);
  frames(1);
  EXPECT_FALSE(ctx().hud.goalUnlock->isPlaying());
  putNerd(2, 100);
  // The first ram gave the road speed, so it is stopped again to keep the second nerd at the hero.
  stopRoad();
  frames(1);
  EXPECT_EQ(state().nerdCount, 2);
  EXPECT_TRUE(ctx().hud.goalUnlock->isPlaying());
}

// An empty goal differs from a goal of 0: the run still counts its nerds, but no count can set off
// the badge.
TEST_F(NerdTest, AnEarnedAchievementHasNoGoalToMeet) {
  begin("route66", R"({"angryNerd": 1})");
  EXPECT_FALSE(state().nerdGoalLeft.has_value());
  stopRoad();
  putNerd(1, 100);
  frames(1);
  EXPECT_EQ(state().nerdCount, 1);
  EXPECT_FALSE(ctx().hud.goalUnlock->isPlaying());
}

}  // namespace
}  // namespace brunt::test
