// What a lost run and a won course write to the game data, and what the newspaper shows.
#include <gtest/gtest.h>

#include <functional>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

// Ends runs on purpose and reads what reached the saved data and the results panel. There are two
// ways through: loseRun takes the hero's life and sets the run's numbers while he dies, winRun
// sets them while he still plays and then breaks the end wall. startRun must come first, because
// its JSON holds the stored totals, bests and flags that the end of the run adds to or compares
// with. The parameterised fixtures feed their tables through loseRun.
class RunEndTest : public test::RunFixture {
 protected:
  // Kills the hero, lets `during` set the run's numbers while he dies (nothing on the road
  // changes them then), and runs the dying phase to its end.
  void loseRun(const std::function<void(RunContext&)>& during) {
    frames(3);
    // Less than one frame takes away, so the next frame is the frame of death.
    run().hero.life = 0.05;
    frames(1);
    ASSERT_TRUE(run().state.isDead);
    during(run());
    // With the frame of death this makes 48, by which time the dying phase is over and the losing
    // page is shown.
    frames(47);
    ASSERT_EQ(run().panel.failsPage->alpha, 1) << "endGame did not run";
  }
  // Breaks the end wall by its flag and lets the road brake to a stop.
  void winRun(const std::function<void(RunContext&)>& before) {
    frames(3);
    // Set while the run still plays, as the win is written within the six frames below.
    before(run());
    run().pools.endWall.destroyed = true;
    // Braking takes about 5 a frame, so from 10 the road stops and the course finishes well within
    // six frames.
    run().state.runSpeed = 10;
    frames(6);
    ASSERT_TRUE(run().state.isFinished) << "levelFinish did not run";
  }
};

// A rich player's total is narrowed to stay on the page; a short number keeps its size.
TEST_F(RunEndTest, PanelNumbersStayOnThePage) {
  startRun("route66", R"({"moneyUsa": 123456})");
  loseRun([](RunContext& r) { r.hero.money = 6; });
  const ResultsPanel& p = run().panel;
  // The right edge of the losing page is the limit for both numbers.
  const float pageRight = p.failsPage->contentBounds().xMax;
  EXPECT_EQ(p.panelTotal->text(), "123462 US");
  // 123456 + 6 makes a text too wide for the page, so it is squeezed horizontally; the short money
  // text keeps its scale of 1.
  EXPECT_LT(p.panelTotal->xScale, 1.0f);
  EXPECT_LE(p.panelTotal->contentBounds().xMax, pageRight);
  EXPECT_EQ(p.panelMoney->xScale, 1.0f);
  EXPECT_LE(p.panelMoney->contentBounds().xMax, pageRight);
}

struct WalletCase {
  const char* course;
  const char* wallet;
  // Begins with a space, because it is joined straight onto the number: 113 and " US" give "113
  // US".
  const char* code;
};

class LostRunWalletTest : public RunEndTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(LostRunWalletTest, CreditsCountsAndPaysOnlyItsOwnWallet) {
  const WalletCase& c = GetParam();
  // The three wallets start with different sums, so money paid into the wrong one would be
  // noticed. The stored meters end in .5 to show whether the distance is rounded before it is
  // added.
  startRun(c.course, R"({"moneyUsa": 100, "moneyCan": 200, "moneyEur": 300, "nerds": 10, "meters": 1000.5})");
  const double usa = data().number("moneyUsa"), can = data().number("moneyCan"), eur = data().number("moneyEur");
  const double before = data().number(c.wallet);
  loseRun([](RunContext& r) {
    r.state.nerdCount = 3;
    r.state.carCount = 1;
    r.state.distance = 120.5;
    // Rounds to 13, and it is the rounded sum that is paid: 100 becomes 113 on route66.
    r.hero.money = 12.5;
    r.hero.score = 377.4;
  });
  EXPECT_EQ(data().number("nerds"), 13);
  EXPECT_EQ(data().number("cars"), 1);
  EXPECT_EQ(data().number("holes"), 0);
  EXPECT_EQ(data().number("meters"), 1121);  // unrounded: 1000.5 + 120.5
  EXPECT_EQ(data().number(c.wallet), before + 13);
  for (auto [key, value] : {std::pair{"moneyUsa", usa}, {"moneyCan", can}, {"moneyEur", eur}}) {
    if (std::string_view(key) != c.wallet) {
      EXPECT_EQ(data().number(key), value) << key;
    }
  }
  // The panel rounds 120.5 for display only; the stored meters took the 120.5 as it was.
  EXPECT_EQ(run().panel.panelDistance->text(), "121 m");
  EXPECT_EQ(run().panel.panelScore->text(), "377");
  EXPECT_EQ(run().panel.panelMoney->text(), "13" + std::string(c.code));
  EXPECT_EQ(run().panel.panelTotal->text(), std::to_string(static_cast<int>(before + 13)) + c.code);
}

INSTANTIATE_TEST_SUITE_P(Cities, LostRunWalletTest,
                         ::testing::Values(WalletCase{"route66", "moneyUsa", " US"},
                                           WalletCase{"montreal", "moneyCan", " CAN"},
                                           WalletCase{"paris", "moneyEur", " EUR"}));

struct BestCase {
  double score;
  double best;  // stored afterwards, the stored one being 500
};

class BestScoreTest : public RunEndTest, public ::testing::WithParamInterface<BestCase> {};

// The score is rounded first, then compared and stored. 500.4 becomes 500 and changes nothing,
// while 500.5 becomes 501 and replaces the 500.
TEST_P(BestScoreTest, OnlyAStrictlyGreaterRoundedScoreReplacesIt) {
  startRun("route66", R"({"score66": 500})");
  loseRun([](RunContext& r) { r.hero.score = GetParam().score; });
  EXPECT_EQ(data().number("score66"), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Scores, BestScoreTest,
                         ::testing::Values(BestCase{300, 500}, BestCase{499.5, 500},  // 499.5 rounds to 500: a tie
                                           BestCase{500.4, 500}, BestCase{500.5, 501}, BestCase{1234, 1234}));

// The JSON holds the total stored before the run, the function sets what this run adds, and the
// flag is the key read afterwards.
struct AchievementCase {
  const char* json;
  const char* flag;
  std::function<void(RunContext&)> run;
  double expected;
};

class LostRunAchievementTest : public RunEndTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(LostRunAchievementTest, EarnedWhenTheCountReachesItsGoalLeft) {
  const AchievementCase& c = GetParam();
  startRun("route66", c.json);
  loseRun(c.run);
  EXPECT_EQ(data().number(c.flag), c.expected);
}

// The stored total and the run's count are taken together: 1997 nerds and 3 more reach 2000, 2
// more do not. The distance is not rounded up for this, so 19900 + 99.5 falls short of the 20000
// that 100 more reaches.
INSTANTIATE_TEST_SUITE_P(
    Goals, LostRunAchievementTest,
    ::testing::Values(
        AchievementCase{R"({"nerds": 1997})", "angryNerd", [](RunContext& r) { r.state.nerdCount = 3; }, 1},
        AchievementCase{R"({"nerds": 1997})", "angryNerd", [](RunContext& r) { r.state.nerdCount = 2; }, 0},
        AchievementCase{R"({"cars": 480})", "roadRage", [](RunContext& r) { r.state.carCount = 25; }, 1},
        AchievementCase{R"({"holes": 49})", "bruntHole", [](RunContext& r) { r.state.holeCount = 1; }, 1},
        AchievementCase{R"({"meters": 19900})", "globeTrotter", [](RunContext& r) { r.state.distance = 100; }, 1},
        AchievementCase{R"({"meters": 19900})", "globeTrotter", [](RunContext& r) { r.state.distance = 99.5; },
                        0}));

TEST_F(RunEndTest, AnEarnedAchievementIsNeverTestedAgain) {
  startRun("route66", R"({"angryNerd": 1, "nerds": 5000})");
  // With the flag already stored there is no goal left to hold, so the optional is empty. The
  // nerds of the run are still added: 5000 + 4.
  EXPECT_FALSE(run().state.nerdGoalLeft.has_value());
  loseRun([](RunContext& r) { r.state.nerdCount = 4; });
  EXPECT_EQ(data().number("angryNerd"), 1);
  EXPECT_EQ(data().number("nerds"), 5004);
}

TEST_F(RunEndTest, ALostRunLeavesAFlagWhereTheHeadStood) {
  startRun("route66");
  loseRun([](RunContext& r) { r.state.distance = 450; });
  // The head stopped with the playing phase, at the distance of the frame of death.
  auto pos = data().list("posRoad");
  ASSERT_EQ(pos.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<float>(pos[0]), run().hud.headIcon->x);
  EXPECT_FLOAT_EQ(static_cast<float>(pos[1]), run().hud.headIcon->y);
  // Shows that the off-screen default was really replaced.
  EXPECT_NE(pos[0], 1000);
}

TEST_F(RunEndTest, TheNextRunShowsTheFlagThere) {
  // Each course keeps its flag under its own key; montreal reads posMontreal. The flag stands 12
  // above the stored point, so 75 gives 63.
  startRun("montreal", R"({"posMontreal": [200, 75]})");
  EXPECT_EQ(run().hud.flag->x, 200);
  EXPECT_EQ(run().hud.flag->y, 63);
}

TEST_F(RunEndTest, TheEndlessCourseWritesNoWalletAndNoPosition) {
  startRun("endless", R"({"moneyUsa": 100, "moneyCan": 200, "moneyEur": 300, "scoreEndless": 10})");
  loseRun([](RunContext& r) {
    r.state.nerdCount = 2;
    r.state.distance = 380;
    r.hero.money = 50;
    r.hero.score = 900;
  });
  EXPECT_EQ(data().number("moneyUsa"), 100);
  EXPECT_EQ(data().number("moneyCan"), 200);
  EXPECT_EQ(data().number("moneyEur"), 300);
  // Still the default, so a lost endless run leaves no flag on another course either.
  EXPECT_EQ(data().list("posRoad"), (std::vector<double>{1000, 1000}));
  EXPECT_EQ(data().number("scoreEndless"), 900);
  EXPECT_EQ(data().number("nerds"), 2);
  EXPECT_EQ(data().number("meters"), 380);
  // Without a wallet there is no money line at all: the pointer is null and no object of that name
  // exists.
  EXPECT_EQ(run().panel.panelMoney, nullptr);
  EXPECT_EQ(find("panelMoney"), nullptr);
  EXPECT_EQ(run().panel.panelDistance->text(), "380 m");
}

TEST_F(RunEndTest, AWonCourseWritesMoneyScoreAndCompletionButNoCounts) {
  // The stored values are chosen so that each result shows: a flag position to be cleared, a low
  // best score, and nerds just 3 short of the goal.
  startRun("route66", R"({"moneyUsa": 40, "nerds": 1997, "score66": 10, "posRoad": [300, 80]})");
  winRun([](RunContext& r) {
    r.state.nerdCount = 3;  // would reach the goal left
    r.state.carCount = 2;
    r.state.distance = 901;
    r.hero.money = 99.5;
    r.hero.score = 2000.2;
  });
  EXPECT_EQ(data().number("road66"), 1);
  EXPECT_EQ(data().number("montreal"), 0);
  // 99.5 rounds to 100 and is added to the 40.
  EXPECT_EQ(data().number("moneyUsa"), 140);
  EXPECT_EQ(data().number("score66"), 2000);
  // Winning moves the flag back off the screen, so the next run shows none.
  EXPECT_EQ(data().list("posRoad"), (std::vector<double>{1000, 1000}));
  // The run's 3 nerds would have made 2000, but a win adds no counts and so earns no achievement
  // from them.
  EXPECT_EQ(data().number("nerds"), 1997);
  EXPECT_EQ(data().number("cars"), 0);
  EXPECT_EQ(data().number("angryNerd"), 0);
  EXPECT_EQ(data().number("meters"), 0);
  EXPECT_EQ(run().panel.winsPage->alpha, 1);
  // A won course offers Next and hides Menu.
  EXPECT_EQ(run().panel.btNext->alpha, 1);
  EXPECT_EQ(run().panel.btExit->alpha, 0);
  EXPECT_EQ(run().panel.panelTotal->text(), "140 US");
  EXPECT_EQ(run().hero.sprite->sequence(), "victory");
  // Called once.
  frames(30);
  EXPECT_EQ(data().number("moneyUsa"), 140);
}

TEST_F(RunEndTest, LevelFinishComesInTheFrameAfterTheSpeedStopsBeingPositive) {
  startRun("route66");
  frames(3);
  run().pools.endWall.destroyed = true;
  run().state.runSpeed = 10;
  // 10.015 - 5, 5.03 - 5, then 0.045 - 5 drops below 0: the fourth frame finishes.
  frames(3);
  // The speed is already below zero, but the finish waits for the next frame, which finds it so.
  EXPECT_FALSE(flag("isFinished"));
  EXPECT_LT(run().state.runSpeed, 0);
  // A pause now does not hold the finish back.
  press("btPause");
  frames(1);
  EXPECT_FALSE(flag("isPlaying"));
  EXPECT_TRUE(flag("isFinished"));
  // The finish sets the speed to exactly 0 and does not leave the negative rest of the braking.
  EXPECT_EQ(run().state.runSpeed, 0);
}

}  // namespace
}  // namespace brunt::game
