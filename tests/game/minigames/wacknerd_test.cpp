// Duru'r'Azir: the pops and their timing, hits and combos, pause, the end and what it
// stores, quitting and replaying. The game is booted straight into, so its clock and its
// first pop timer start on frame 0: ticks on frames 30, 60, ... 900, the end on 912.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

constexpr int kLastTick = 900;  // the 30th second
constexpr int kEnd = 912;       // 400 ms later

class WacknerdTest : public GameFixture {
 protected:
  void start(const std::string& json = "{}") {
    writeData(json);
    boot("wacknerd");
  }
  double number(const char* name) {
    auto v = probe(name);
    if (!v) return NAN;
    if (auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    return std::get<double>(*v);
  }
  std::string state() { return std::get<std::string>(*probe("wackState")); }
  int nerd() { return static_cast<int>(number("currentNerd")); }
  std::string wormName(int n) { return "worm" + std::to_string(n); }
  engine::DisplayObject* worm(int n) { return find(wormName(n)); }
  bool up() { return nerd() > 0 && worm(nerd())->isVisible; }
  // The frame just run popped a nerd: its first step of 0.2 is taken in the same frame.
  bool popped() { return up() && std::fabs(worm(nerd())->yScale - 0.3f) < 1e-4f; }
  // Runs frames until one pops a nerd; false if none came within `limit` frames.
  bool untilPop(int limit = 40) {
    for (int i = 0; i < limit; ++i) {
      frames(1);
      if (popped()) return true;
    }
    return false;
  }
  void hit() {
    ASSERT_TRUE(up());
    tap(wormName(nerd()));
    frames(1);
  }
  // Runs to frame `last`, hitting every nerd as soon as he is up.
  void hitEveryNerdUntil(int64_t last) {
    while (engine().frame() < last) {
      if (state() == "playing" && up()) tap(wormName(nerd()));
      frames(1);
    }
  }
  void runUntil(int64_t last) { frames(static_cast<int>(last - engine().frame())); }
  float alpha(const char* name) { return find(name)->alpha; }
  bool logHas(const std::string& line) {
    const auto log = engine().audio().log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  static size_t countObjects(const engine::Group& g) {
    size_t n = g.numChildren();
    for (const auto& c : g.children())
      if (c->kind() == engine::ObjectKind::Group) n += countObjects(static_cast<const engine::Group&>(*c));
    return n;
  }
};

TEST_F(WacknerdTest, TheFirstNerdPopsAt550MsAndGrowsOutOfHisHole) {
  start(R"({"hammerFist": 1})");
  const struct {
    const char* probe;
    double value;
  } fresh[] = {{"timeLeft", 30}, {"spawnInterval", 550}, {"combo", 1},      {"score", 0},
               {"currentNerd", 0}, {"hitsEnabled", 1},   {"scoreAchievement", 1}};
  for (const auto& f : fresh) EXPECT_EQ(number(f.probe), f.value) << f.probe;
  EXPECT_EQ(state(), "playing");
  EXPECT_EQ(engine().audio().musicFile(), "music/carnival.mp3");

  frames(16);  // 533 ms
  EXPECT_EQ(nerd(), 0);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(worm(n)->isVisible) << n;
  frames(1);
  ASSERT_TRUE(popped());
  EXPECT_EQ(number("combo"), 1) << "the first pop is no escape";
  // Five steps of 0.2 from 0.1, then he stands at 1.1 with his feet where they were.
  engine::DisplayObject& w = *worm(nerd());
  const float feet = w.contentBounds().yMax;
  float top = w.contentBounds().yMin;
  for (const float scale : {0.5f, 0.7f, 0.9f, 1.1f, 1.1f, 1.1f}) {
    frames(1);
    EXPECT_NEAR(w.yScale, scale, 1e-4);
    EXPECT_NEAR(w.contentBounds().yMax, feet, 1e-3);
    EXPECT_LE(w.contentBounds().yMin, top);
    top = w.contentBounds().yMin;
  }
  EXPECT_NEAR(feet - top, 107 * 1.1, 0.01);
}

TEST_F(WacknerdTest, HitsInARowScoreMoreAndAnEscapeStartsAgainAt100) {
  start();
  ASSERT_TRUE(untilPop());
  const engine::DisplayObject& w = *worm(nerd());
  hit();
  EXPECT_EQ(number("score"), 100);
  EXPECT_EQ(number("combo"), 2);
  EXPECT_FALSE(w.isVisible);
  const auto s = sounds();
  EXPECT_NE(std::find(s.begin(), s.end(), "minigame/wacknerd/hit.wav"), s.end());
  // The puff restarts at the nerd's anchor, at his hole, at twice the base sheet's size.
  auto* paff = dynamic_cast<engine::Sprite*>(find("paff"));
  EXPECT_TRUE(paff->isPlaying());
  EXPECT_EQ(paff->sequence(), "paf");
  EXPECT_FLOAT_EQ(paff->x, w.x);
  EXPECT_FLOAT_EQ(paff->y, w.y);
  EXPECT_NEAR(paff->contentBounds().width(), 125, 1.5);

  // A tap that misses every nerd costs nothing.
  touch(engine::TouchPhase::Began, 0, 256, 370);
  touch(engine::TouchPhase::Ended, 0, 256, 370);
  frames(1);
  EXPECT_EQ(number("combo"), 2);

  for (int i = 2; i <= 10; ++i) {
    ASSERT_TRUE(untilPop()) << i;
    hit();
  }
  EXPECT_EQ(number("score"), 5500) << "ten in a row";
  EXPECT_EQ(number("combo"), 11);

  ASSERT_TRUE(untilPop());  // this one gets away
  EXPECT_EQ(number("combo"), 11);
  ASSERT_TRUE(untilPop());
  EXPECT_EQ(number("combo"), 1);
  hit();
  EXPECT_EQ(number("score"), 5600);
}

TEST_F(WacknerdTest, APausedGameHoldsItsClockItsPopsAndTheNerdThatIsUp) {
  for (const bool byKey : {false, true}) {
    start();
    ASSERT_TRUE(untilPop());
    const int n = nerd();
    if (byKey) {
      key("Escape");
      frames(1);
    } else {
      ASSERT_TRUE(press("btPause"));
      frames(2);
    }
    EXPECT_EQ(state(), "paused") << byKey;
    EXPECT_EQ(number("hitsEnabled"), 0);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Paused);
    EXPECT_EQ(alpha("btPause"), 0);
    EXPECT_EQ(alpha("btResume"), 1);
    EXPECT_EQ(alpha("btQuit"), 1);

    tap(wormName(n));
    frames(60);
    EXPECT_EQ(number("score"), 0) << byKey;
    EXPECT_EQ(nerd(), n);
    EXPECT_TRUE(worm(n)->isVisible) << "he stays up";
    EXPECT_EQ(number("timeLeft"), 30);

    if (byKey) {
      key("Escape");
      frames(1);
    } else {
      ASSERT_TRUE(press("btResume"));
      frames(2);
    }
    EXPECT_EQ(state(), "playing") << byKey;
    EXPECT_TRUE(logHas("resume 1 fade=2000"));
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
    EXPECT_EQ(alpha("btPause"), 1);
    EXPECT_EQ(alpha("btResume"), 0);
    EXPECT_EQ(alpha("btQuit"), 0);
    // The clock goes on with the time it had left: 13 frames here.
    frames(14);
    EXPECT_EQ(number("timeLeft"), 29) << byKey;
    hit();
    EXPECT_EQ(number("score"), 100) << "the nerd kept up through the pause is hit after it";
  }
}

// Another window taking the focus pauses a game being played, as the pause button does;
// a paused game or one that is over stays as it is.
TEST_F(WacknerdTest, LeavingTheWindowPausesAGameBeingPlayedOnly) {
  start();
  ASSERT_TRUE(untilPop());
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  EXPECT_EQ(state(), "paused");
  EXPECT_EQ(number("hitsEnabled"), 0);
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Paused);
  EXPECT_EQ(alpha("btResume"), 1);
  frames(90);
  EXPECT_EQ(number("timeLeft"), 30) << "the clock holds while the player is away";
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  EXPECT_EQ(state(), "paused") << "a second loss does not resume";
  ASSERT_TRUE(press("btResume"));
  frames(2);
  EXPECT_EQ(state(), "playing");

  for (int i = 0; i < kEnd && state() != "over"; ++i) frames(1);  // the pause put the end off
  ASSERT_EQ(state(), "over");
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  EXPECT_EQ(state(), "over");
  EXPECT_EQ(alpha("btResume"), 0);
  EXPECT_EQ(alpha("replay"), 1);
}

TEST_F(WacknerdTest, TheResumeButtonTakesItsTapAwayFromTheNerdUnderIt) {
  start();
  do {
    ASSERT_TRUE(untilPop());
  } while (nerd() != 5);  // the middle hole, under the resume button
  frames(4);               // grown to his full height
  key("Escape");
  frames(1);
  const engine::Vec2 c = *centreOf("btResume");
  ASSERT_TRUE(worm(5)->contentBounds().contains(c));
  const double score = number("score");
  touch(engine::TouchPhase::Began, 0, c.x, c.y);
  touch(engine::TouchPhase::Ended, 0, c.x, c.y);
  frames(1);
  EXPECT_EQ(state(), "playing");
  EXPECT_EQ(number("score"), score);
  EXPECT_TRUE(worm(5)->isVisible);
}

TEST_F(WacknerdTest, InTheLastFifteenSecondsNerdsPop400And800MsAfterEachTick) {
  start();
  std::vector<int64_t> pops, expected;
  for (int tick = 15; tick < 30; ++tick) {
    expected.push_back(30 * tick + 12);
    expected.push_back(30 * tick + 24);
  }
  runUntil(30 * 15 - 1);
  EXPECT_EQ(number("spawnInterval"), 550);
  while (engine().frame() < kEnd - 1) {
    frames(1);
    if (popped()) pops.push_back(engine().frame());
  }
  EXPECT_EQ(number("spawnInterval"), 400);
  EXPECT_EQ(pops, expected);
  EXPECT_EQ(number("timeLeft"), 0);
  EXPECT_EQ(state(), "playing") << "400 ms after the last tick, not before";
  frames(1);
  EXPECT_EQ(state(), "over");
}

TEST_F(WacknerdTest, AHitInTheLastFourHundredMsCountsAndAPauseThereDelaysTheEnd) {
  start();
  runUntil(kLastTick);
  ASSERT_EQ(number("timeLeft"), 0);
  ASSERT_TRUE(up()) << "the nerd of frame 894 is still up";
  const int saves = data().saveCount();
  hit();
  EXPECT_EQ(number("score"), 100);
  frames(3);  // frame 904
  // Touches act before the clock moves: this one pauses with the clock at 904, 8 frames
  // before the end, and the resume leaves those 8 frames to run.
  ASSERT_TRUE(press("btPause"));
  frames(60);
  EXPECT_EQ(state(), "paused");
  EXPECT_EQ(data().saveCount(), saves);
  ASSERT_TRUE(press("btResume"));
  frames(7);
  EXPECT_EQ(state(), "playing");
  frames(1);
  EXPECT_EQ(state(), "over");
  EXPECT_EQ(data().number("wackScore"), 100);
}

TEST_F(WacknerdTest, TheEndStoresTheBestOnlyWhenGreaterWithOneSave) {
  struct Case {
    double stored, expected;
  } cases[] = {{0, 100}, {100, 100}, {5000, 5000}};
  for (const Case& c : cases) {
    start(R"({"wackScore": )" + std::to_string(static_cast<int>(c.stored)) + "}");
    ASSERT_TRUE(untilPop());
    hit();
    runUntil(kEnd - 1);
    const int saves = data().saveCount();
    EXPECT_DOUBLE_EQ(data().number("wackScore"), c.stored) << "nothing before the end";
    frames(1);
    ASSERT_EQ(state(), "over");
    EXPECT_DOUBLE_EQ(data().number("wackScore"), c.expected) << c.stored;
    EXPECT_EQ(data().number("hammerFist"), 0);
    EXPECT_EQ(data().saveCount(), saves + 1);
    EXPECT_EQ(std::get<std::string>(*probe("@finalScore.text")), "100");
    EXPECT_FALSE(up());
    for (const char* shown : {"gameOver", "replay", "btQuit_2"}) EXPECT_EQ(alpha(shown), 1) << shown;
    EXPECT_EQ(alpha("btPause"), 0);
    frames(60);
    EXPECT_EQ(data().saveCount(), saves + 1) << "one save";
  }
}

TEST_F(WacknerdTest, TheGoalPlaysOnceAt50000AndNeverWhenHammerfistIsEarned) {
  for (const bool earned : {false, true}) {
    start(earned ? R"({"hammerFist": 1})" : "{}");
    frames(1);
    const size_t objects = countObjects(*engine().scenes().currentView());
    auto* goal = dynamic_cast<engine::Sprite*>(find("goalUnlock"));
    ASSERT_NE(goal, nullptr);
    int starts = 0;
    bool wasPlaying = false;
    double scoreAtStart = 0, scoreBefore = 0;
    while (engine().frame() < kEnd) {
      if (up()) tap(wormName(nerd()));
      scoreBefore = number("score");
      frames(1);
      if (goal->isPlaying() && !wasPlaying) {
        ++starts;
        scoreAtStart = number("score");
        EXPECT_LT(scoreBefore, 50000);
      }
      wasPlaying = goal->isPlaying();
    }
    ASSERT_EQ(state(), "over");
    EXPECT_GT(number("score"), 100000) << "every nerd was hit";
    EXPECT_EQ(starts, earned ? 0 : 1);
    if (!earned) {
      EXPECT_GE(scoreAtStart, 50000);
    }
    EXPECT_EQ(data().number("hammerFist"), 1);
    EXPECT_EQ(countObjects(*engine().scenes().currentView()), objects) << "nothing made while the game ran";
  }
}

TEST_F(WacknerdTest, QuittingEarlyStoresNothingEvenAfterTheGoal) {
  start(R"({"wackScore": 300})");
  const int saves = data().saveCount();
  hitEveryNerdUntil(600);
  ASSERT_EQ(number("scoreAchievement"), 1);
  ASSERT_TRUE(press("btPause"));
  frames(1);
  // The pausing finger lifts on the quit button, which has just appeared under it.
  frames(1);
  EXPECT_EQ(state(), "paused");
  EXPECT_EQ(scene(), "wacknerd");
  // A finger sliding onto it does not quit either; one that comes down on it does.
  const auto q = *centreOf("btQuit");
  touch(engine::TouchPhase::Began, 0, q.x - 100, q.y + 100);
  touch(engine::TouchPhase::Moved, 0, q.x, q.y);
  touch(engine::TouchPhase::Ended, 0, q.x, q.y);
  frames(1);
  EXPECT_EQ(scene(), "wacknerd");
  ASSERT_TRUE(press("btQuit"));
  frames(1);
  EXPECT_EQ(scene(), "minigame");
  EXPECT_TRUE(logHas("stop 0"));
  frames(10);
  EXPECT_EQ(data().number("wackScore"), 300);
  EXPECT_EQ(data().number("hammerFist"), 0);
  EXPECT_EQ(data().saveCount(), saves);
}

TEST_F(WacknerdTest, AfterTheEndOnlyReplayAndQuitAct) {
  struct Case {
    const char* button;
    const char* relay;  // the scene right after the press
    const char* lands;  // where the player ends up
  } cases[] = {{"replay", "restart", "wacknerd"}, {"btQuit_2", "minigame", "minigame"}};
  for (const Case& c : cases) {
    start();
    ASSERT_TRUE(untilPop());
    hit();
    runUntil(kEnd);
    ASSERT_EQ(state(), "over");
    // The pause button is hidden: neither it nor its key pauses the game over.
    touch(engine::TouchPhase::Began, 0, centreOf("btPause")->x, centreOf("btPause")->y);
    frames(1);
    touch(engine::TouchPhase::Ended, 0, centreOf("btPause")->x, centreOf("btPause")->y);
    key("Escape");
    frames(1);
    EXPECT_EQ(state(), "over");
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);

    ASSERT_TRUE(press(c.button));
    frames(1);
    EXPECT_EQ(scene(), c.relay) << c.button;
    EXPECT_TRUE(logHas("stop 0"));
    frames(45);  // the relay's hold and fade
    ASSERT_EQ(scene(), c.lands) << c.button;
    if (std::string(c.lands) == "wacknerd") {
      // A new game from scratch, the stored best kept.
      EXPECT_EQ(number("score"), 0);
      EXPECT_EQ(number("combo"), 1);
      EXPECT_EQ(state(), "playing");
      EXPECT_EQ(std::get<std::string>(*probe("@finalScore.text")), "");
      EXPECT_EQ(alpha("btPause"), 1);
      EXPECT_EQ(engine().audio().musicFile(), "music/carnival.mp3");
      EXPECT_EQ(data().number("wackScore"), 100);
    }
  }
}

}  // namespace
}  // namespace brunt::test
