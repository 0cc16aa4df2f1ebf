// The tutorial run: the lessons reveal the controls, the boxes and dummies follow the
// tutorial's rules, the course ends on its own and only `tutorial` is ever written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/gameplay_fixture.hpp"
#include "game/run/gameplay.hpp"
#include "game/run/run_context.hpp"
#include "game/run/tutorial_scene.hpp"
#include "game/run/tutorial_script.hpp"

namespace brunt::test {
namespace {

class TutorialTest : public GameplayFixture {
 protected:
  // Boots into the tutorial (after writing `json` as the saved game) and runs until it plays.
  void start(const std::string& json = "{}") {
    writeData(json);
    boot("tutorial");
    for (int i = 0; i < 120; ++i) {
      if (game::currentTutorialRun(engine()) && run().state.isPlaying && !engine().scenes().inTransition()) {
        frames(2);  // on the road
        return;
      }
      frames(1);
    }
    FAIL() << "the tutorial was never entered (current scene: " << scene() << ")";
  }
  game::RunContext& run() { return ctx(); }
  game::TutorialScript& script() { return *game::currentTutorialScript(engine()); }

  // Brings panel n just before its middle window: the next frame plays its cue.
  void pannelAt(int n, double x) { script().pannels[static_cast<size_t>(n - 1)].x = x; }
  void reach(int n) {
    pannelAt(n, 495);
    frames(1);
  }
  // A box of the pool placed so that the next frame's rules meet it.
  void boxAhead(int n) {
    game::Car& b = run().pools.cars[static_cast<size_t>(n - 1)];
    b.isAlive = true;
    b.x = 150;
    b.y = 310;
  }
};

TEST_F(TutorialTest, TheControlsComeWithTheirLessons) {
  start();
  // At the start neither button is there, and neither its touch nor its key acts.
  EXPECT_FALSE(shown("btJump"));
  EXPECT_FALSE(shown("btDash"));
  key("Space");
  key("Right");
  frames(1);
  tap("btDash");
  frames(1);
  EXPECT_EQ(hero().state, game::HeroState::Normal);
  EXPECT_LT(hero().accel, 1);

  // Panel 2 shows the dash and points the arrow down at it.
  reach(2);
  EXPECT_TRUE(state().dashShown);
  EXPECT_TRUE(shown("btDash"));
  EXPECT_TRUE(shown("arrow"));
  EXPECT_FLOAT_EQ(find("arrow")->rotation, 90);
  EXPECT_FLOAT_EQ(find("arrow")->x, find("btDash")->x);
  key("Space");
  frames(1);
  EXPECT_LT(hero().accel, 1) << "no jump before panel 3";
  const double energy = hero().energy;
  key("Right");
  frames(1);
  EXPECT_EQ(hero().state, game::HeroState::Ram);
  EXPECT_DOUBLE_EQ(hero().energy, energy - 25);
  EXPECT_TRUE(played("sound/dash_mixdown.mp3"));
  ASSERT_GT(until([&] { return hero().state == game::HeroState::Normal; }, 20), 0);

  // Panel 3 shows the jump (and the dash's cross, which does not stop the dash).
  reach(3);
  EXPECT_TRUE(shown("btJump"));
  EXPECT_TRUE(state().dashMarked);
  ASSERT_TRUE(press("btJump"));
  frames(1);
  EXPECT_EQ(sequence(), "jumping");
  EXPECT_GT(hero().accel, 30);
  EXPECT_FALSE(played("sound/jump1.mp3")) << "the tutorial's jump is silent";
}

TEST_F(TutorialTest, ABoxBumpedIntoCostsFiveLifeAndShowsBothButtons) {
  start();
  state().runSpeed = 38;
  const double life = hero().life;
  boxAhead(1);
  frames(1);
  EXPECT_DOUBLE_EQ(hero().life, life - 5 - 0.03);
  EXPECT_DOUBLE_EQ(state().runSpeed, 35);
  EXPECT_EQ(hero().state, game::HeroState::Normal) << "no knock-down: he is up at once";
  EXPECT_TRUE(shown("btJump"));
  EXPECT_TRUE(shown("btDash"));
  EXPECT_FALSE(run().pools.cars[0].isAlive);
  EXPECT_TRUE(played("sound/hit_fail.mp3"));
  // The speedometer reads the run's speed: the hero's own is only ever set by a dash.
  frames(1);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(find("speedMeter"))->frame(), 2);
  EXPECT_DOUBLE_EQ(hero().speed, 0);
}

TEST_F(TutorialTest, ADashThroughABoxGivesLifeAndSpeedTheCapTakesBackNextFrame) {
  start();
  game::showDashButton(run(), true);
  state().runSpeed = 40;
  key("Right");
  boxAhead(2);
  frames(1);
  ASSERT_EQ(hero().state, game::HeroState::Ram);
  EXPECT_FALSE(run().pools.cars[1].isAlive);
  EXPECT_TRUE(played("sound/hit_car01.mp3"));
  const double fast = state().runSpeed;
  EXPECT_DOUBLE_EQ(fast, 40 + 0.015 + 15);
  // The panels move first, at the uncapped speed; then the cap holds the run at 40.
  const double before = script().pannels[0].x;
  frames(1);
  EXPECT_NEAR(before - script().pannels[0].x, fast / 14, 1e-9);
  EXPECT_DOUBLE_EQ(state().runSpeed, 40 + 0.015);
}

TEST_F(TutorialTest, FromPanelFiveToPanelSixTheJumpIsRefusedAndTheDashStillWorks) {
  start();
  game::showJumpButton(run(), true);
  game::showDashButton(run(), true);
  reach(5);
  EXPECT_TRUE(state().jumpLocked);
  EXPECT_TRUE(shown("btXJump"));
  // The third box comes in this stretch: bumping into it leaves the cross where it is.
  boxAhead(3);
  frames(1);
  EXPECT_DOUBLE_EQ(state().runSpeed, 35);
  EXPECT_TRUE(state().jumpLocked);
  key("Up");
  frames(1);
  EXPECT_LT(hero().accel, 1);
  key("D");
  frames(1);
  EXPECT_EQ(hero().state, game::HeroState::Ram);
  ASSERT_GT(until([&] { return hero().state == game::HeroState::Normal; }, 20), 0);

  reach(5);  // locked again, until panel 6 comes
  reach(6);
  EXPECT_FALSE(state().jumpLocked);
  EXPECT_FLOAT_EQ(find("arrow")->rotation, 90);
  key("Space");
  frames(1);
  EXPECT_GT(hero().accel, 30);
}

TEST_F(TutorialTest, TheFiveDummiesFillTheDashBarFrom50To75) {
  start();
  EXPECT_DOUBLE_EQ(hero().energy, 50);
  // Panel 1 lines them up; the hero rams them without a touch.
  const int f = until([&] { return state().runSpeed > 0 && script().pannels[0].x < 480; }, 600);
  ASSERT_GT(f, 0);
  EXPECT_TRUE(shown("arrow"));
  EXPECT_FLOAT_EQ(find("arrow")->rotation, 180);
  ASSERT_GT(until([&] { return hero().energy >= 75; }, 400), 0);
  frames(100);  // all five are behind him now
  EXPECT_DOUBLE_EQ(hero().energy, 75);
  EXPECT_FLOAT_EQ(find("dashLiquid")->width(), 75);
  EXPECT_FLOAT_EQ(find("dashbar")->width(), 75);
  EXPECT_DOUBLE_EQ(hero().score, 0) << "no score in the tutorial";
  EXPECT_EQ(state().nerdCount, 0);
}

TEST_F(TutorialTest, WithoutATouchTheCourseEndsOnceAndWritesOnlyTutorial) {
  start(R"({"tutorial": 0, "moneyUsa": 12, "nerds": 3, "dynamite": 1})");
  const int f = until([&] { return state().outcome == game::Outcome::Won; }, 3000);
  ASSERT_GT(f, 0) << "the results must come before frame 3000";
  EXPECT_TRUE(state().runOver);
  EXPECT_GT(hero().life, 0) << "the tutorial cannot be lost";
  EXPECT_FALSE(state().isDead);
  EXPECT_EQ(data().number("tutorial"), 1);
  EXPECT_EQ(data().number("moneyUsa"), 12);
  EXPECT_EQ(data().number("nerds"), 3);
  EXPECT_TRUE(shown("btNext"));
  EXPECT_TRUE(shown("winsPage"));
  EXPECT_FALSE(run().hero.sprite->isPlaying()) << "the hero stops where he is";

  // Nothing more plays: the panels stand, the panel stays down, Retry and Next wait.
  const double x9 = script().pannels[8].x;
  frames(60);
  EXPECT_DOUBLE_EQ(script().pannels[8].x, x9);
  EXPECT_FLOAT_EQ(find("resultsPanel")->y, 170);
  key("Escape");
  frames(1);
  EXPECT_FALSE(state().paused) << "no pause once the course is over";
  tap("btNext");
  frames(1);
  EXPECT_EQ(scene(), "carte");
  frames(20);
  EXPECT_EQ(data().number("dynamite"), 1) << "the tutorial uses up no item";
  EXPECT_FALSE(find("btYes")) << "the world map offers the tutorial only while it is 0";
}

TEST_F(TutorialTest, QuittingFromThePauseCountsTheTutorialAsDone) {
  start();
  key("Escape");
  frames(1);
  EXPECT_TRUE(state().paused);
  EXPECT_FALSE(state().isPlaying);
  EXPECT_TRUE(shown("btResume"));
  EXPECT_TRUE(shown("btQuit"));
  EXPECT_EQ(data().number("tutorial"), 0) << "pausing writes nothing";
  ASSERT_TRUE(press("btQuit"));
  frames(1);
  EXPECT_EQ(data().number("tutorial"), 1);
  EXPECT_EQ(scene(), "carte");
}

TEST_F(TutorialTest, PlayingPausingAndResumingWriteNothing) {
  start();
  game::showJumpButton(run(), true);
  game::showDashButton(run(), true);
  for (int i = 0; i < 20; ++i) {
    key(i % 2 ? "Space" : "Right");
    frames(37);
  }
  key("P");
  frames(5);
  const double pannel = script().pannels[0].x;
  frames(10);
  EXPECT_DOUBLE_EQ(script().pannels[0].x, pannel) << "a paused tutorial stands still";
  key("P");
  frames(1);
  EXPECT_TRUE(state().isPlaying);
  EXPECT_FALSE(shown("btResume"));
  frames(30);
  EXPECT_EQ(data().number("tutorial"), 0);
  ASSERT_TRUE(tap("btPause"));
  frames(1);
  EXPECT_TRUE(state().paused);
}

TEST_F(TutorialTest, AfterItWasDoneItCanBePlayedAgainByName) {
  // The options screen switches to the tutorial by name; here from the world map's boot.
  writeData(R"({"tutorial": 1})");
  boot("carte");
  frames(2);
  EXPECT_FALSE(find("btYes"));
  ASSERT_TRUE(engine().scenes().gotoScene("tutorial", {engine::Effect::Fade, 100}));
  ASSERT_GT(until([&] { return game::currentTutorialRun(engine()) && run().state.isPlaying; }, 60), 0);
  EXPECT_FALSE(shown("btJump"));
  EXPECT_DOUBLE_EQ(hero().life, 125);
  EXPECT_DOUBLE_EQ(state().maxSpeed, 40);
  ASSERT_GT(until([&] { return state().outcome == game::Outcome::Won; }, 3000), 0);
  EXPECT_EQ(data().number("tutorial"), 1);
  frames(20);
  ASSERT_TRUE(tap("btReStart"));
  frames(1);
  EXPECT_EQ(scene(), "restart");
  ASSERT_GT(until([&] { return game::currentTutorialRun(engine()) && run().state.isPlaying; }, 120), 0)
      << "retry plays the tutorial again, from its start";
  EXPECT_GT(script().pannels[0].x, 990);
  EXPECT_EQ(state().outcome, game::Outcome::None);
  EXPECT_FALSE(shown("btJump"));
}

TEST_F(TutorialTest, TheArrowFollowsTheLessons) {
  start();
  struct Case {
    int pannel;
    float rotation;
  };
  for (const Case c : {Case{4, 180}, Case{6, 90}, Case{7, -90}, Case{8, -90}}) {
    reach(c.pannel);
    EXPECT_TRUE(shown("arrow")) << c.pannel;
    EXPECT_FLOAT_EQ(find("arrow")->rotation, c.rotation) << c.pannel;
  }
  frames(10);  // panel 8 has passed its window
  pannelAt(1, -5);
  frames(1);
  EXPECT_FALSE(shown("arrow")) << "panel 1 leaving hides it";
  EXPECT_TRUE(run().pools.cars[0].isAlive) << "and sends the first box";
  EXPECT_DOUBLE_EQ(run().pools.cars[0].x, 1500 - state().runSpeed / 7);
}

// When a panel reaches its window and its control appears, on every screen shape: its board
// stands wholly on the screen. Panel 8's arrow points up at the track's right end, wholly on
// the screen, clear of its board and of the pause controls.
TEST_F(TutorialTest, EveryBoardAndTheArrowAreOnScreenWhenTheirLessonComes) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    start();
    const engine::Rect shows = engine().screen().visibleArea();
    for (int n = 1; n <= 8; ++n) {
      reach(n);
      const std::string board = "pannel" + std::to_string(n);
      ASSERT_NE(find(board), nullptr);
      EXPECT_TRUE(inside(find(board)->contentBounds(), shows)) << board;
      if (n != 8) {
        frames(10);  // out of the window again
        continue;
      }
      ASSERT_TRUE(shown("arrow"));
      const engine::Rect arrow = find("arrow")->contentBounds();
      EXPECT_TRUE(inside(arrow, shows)) << "the arrow of " << board;
      EXPECT_FALSE(arrow.intersects(find(board)->contentBounds())) << "the arrow over " << board;
      for (const char* button : {"btPause", "btQuit"})
        EXPECT_FALSE(arrow.intersects(find(button)->contentBounds())) << "the arrow of " << board << " over " << button;
      const engine::Rect track = find("track")->contentBounds();
      EXPECT_NEAR((arrow.xMin + arrow.xMax) / 2, track.xMax, 1) << "under the track's end";
      EXPECT_GE(arrow.yMin, track.yMax);
      EXPECT_LE(arrow.yMin, track.yMax + 6) << "its tip just under the track";
    }
  }
}

// The results page says where the player goes next: the first city he has not won yet, or
// the endless road once he has won them all, also when he plays the tutorial again.
TEST_F(TutorialTest, TheResultsSayTheNextStopOfThePlayersRoad) {
  const struct {
    const char* save;
    const char* line;
  } cases[] = {{"{}", "NEXT STOP: ROAD 66"},
               {R"({"road66": 1})", "NEXT STOP: MONTREAL"},
               {R"({"road66": 1, "montreal": 1, "tutorial": 1})", "NEXT STOP: PARIS"},
               {R"({"road66": 1, "montreal": 1, "paris": 1, "tutorial": 1})", "NEXT STOP: THE ENDLESS ROAD"},
               {R"({"montreal": 1})", "NEXT STOP: ROAD 66"}};
  for (const auto& c : cases) {
    start(c.save);
    ASSERT_GT(until([&] { return state().outcome == game::Outcome::Won; }, 3000), 0) << c.save;
    const auto* line = dynamic_cast<const engine::Text*>(find("nextStop"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), c.line) << c.save;
  }
}

// Whether an object shows: it and every group above it visible and not transparent.
bool showing(const engine::DisplayObject& o) {
  for (const engine::DisplayObject* at = &o; at; at = at->parent())
    if (!at->isVisible || at->alpha <= 0) return false;
  return true;
}

// Once the results page is down, on every screen shape, nothing of the run shows around it:
// the hero, the dummies, the boxes, the boards and the arrow are gone or covered by the page;
// the page's next-stop line lies on the page, clear of its buttons.
TEST_F(TutorialTest, NothingOfTheRunShowsAroundTheResultsPage) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    start();
    ASSERT_GT(until([&] { return state().outcome == game::Outcome::Won; }, 3000), 0);
    frames(40);  // the page has landed and the HUD has faded
    const engine::DisplayObject* page = find("winsPage");
    ASSERT_NE(page, nullptr);
    const engine::Rect paper = page->contentBounds();
    std::vector<const engine::DisplayObject*> world{run().hero.sprite, find("arrow")};
    for (const auto& s : run().pools.nerds) world.push_back(s.view);
    for (const auto& c : run().pools.cars) world.push_back(c.view);
    for (const auto& p : script().pannels) world.push_back(p.view);
    for (const engine::DisplayObject* o : world) {
      ASSERT_NE(o, nullptr);
      const engine::Rect r = o->contentBounds();
      const bool onScreen = r.intersects(engine().screen().visibleArea());
      EXPECT_TRUE(!showing(*o) || !onScreen || (inside(r, paper) && drawnAbove(*page, *o))) << o->name;
    }
    const engine::DisplayObject* line = find("nextStop");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(inside(line->contentBounds(), paper));
    for (const char* button : {"btReStart", "btNext"})
      EXPECT_FALSE(line->contentBounds().intersects(find(button)->contentBounds())) << button;
  }
}

}  // namespace
}  // namespace brunt::test
