// The arcade cabinet: rows locked or live by the shop's unlocks, best scores read at every
// visit, play stopping every sound on the way to a game, back and Escape to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

// Each test boots a real scene and reads it back by object name. All but the shop test start
// through open(), so the saved data is what tells one case from another.
class MinigameMenuTest : public GameFixture {
 protected:
  // The data has to be written before the boot, because the rows take their titles and scores from
  // it once, while the screen is being built.
  void open(const std::string& json) {
    writeData(json);
    boot("minigame");
    frames(1);
  }
  // A missing object or property gives "(none)", which no row shows, so the comparison fails with
  // a readable text instead of reading an empty result.
  std::string text(const std::string& name) {
    auto v = probe("@" + name + ".text");
    return v ? std::get<std::string>(*v) : "(none)";
  }
  // On the screen and where a finger can reach it.
  bool reachable(const char* name) {
    auto* o = find(name);
    if (!o || !o->isVisible || o->alpha <= 0) return false;
    const engine::Rect r = o->contentBounds();
    const auto& s = engine().screen();
    // Any overlap with the screen counts, but touching an edge does not: a button whose xMin
    // equals the right edge is out of reach. This is how a button that is still visible but parked
    // off the side counts as locked.
    return r.xMax > s.leftEdge() && r.xMin < s.rightEdge() && r.yMax > s.topEdge() && r.yMin < s.bottomEdge();
  }
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
};

TEST_F(MinigameMenuTest, RowsShowTheirUnlockAndBestScoreLockedOrNot) {
  struct Case {
    const char* json;
    const char* wackTitle;
    const char* wackBest;
    bool wackLive;
    const char* fallTitle;
    const char* fallBest;
    bool fallLive;
  };
  const Case cases[] = {
      {"{}", "---------", "0 pts", false, "---------", "0 pts", false},
      {R"({"miniGame01": 1, "wackScore": 12400, "fallScore": 300})", "Duru'r'Azir ........", "12400 pts", true,
       "---------", "300 pts", false},
      // Only exactly 1 unlocks (a stray value inside the flag's range does not).
      {R"({"miniGame01": 0.5, "miniGame02": 1, "fallScore": 75000})", "---------", "0 pts", false,
       "BruntFall ..............", "75000 pts", true},
  };
  // Each case boots again from its own JSON, which is also the failure message. The best score is
  // checked apart from the lock: in the second case BruntFall is locked and still shows its 300
  // pts.
  for (const Case& c : cases) {
    open(c.json);
    EXPECT_EQ(text("wackNerd"), c.wackTitle) << c.json;
    EXPECT_EQ(text("wackScore"), c.wackBest) << c.json;
    EXPECT_EQ(reachable("wackPlay"), c.wackLive) << c.json;
    EXPECT_EQ(text("bruntFall"), c.fallTitle) << c.json;
    EXPECT_EQ(text("fallScore"), c.fallBest) << c.json;
    EXPECT_EQ(reachable("fallPlay"), c.fallLive) << c.json;
    EXPECT_TRUE(reachable("btBack")) << c.json;
    // The Duru'r'Azir row lies above the BruntFall row, each button under its title.
    EXPECT_LT(find("wackNerd")->y, find("bruntFall")->y);
    // Smaller y is higher up. These checks run for locked rows too, so a button out of reach must
    // still keep the height of its own row.
    EXPECT_GT(find("wackPlay")->y, find("wackNerd")->y);
    EXPECT_LT(find("wackPlay")->y, find("bruntFall")->y);
    EXPECT_EQ(engine().audio().musicFile(), "music/menu.mp3");
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  }
}

TEST_F(MinigameMenuTest, ALockedPlayButtonDoesNothingWhereItIsParked) {
  open("{}");
  // The touch goes to x 2000 at the button's own height, past the check that it is on the screen.
  // Began and Ended together make a whole tap, and the ten frames after it leave time for a scene
  // change to show.
  touch(engine::TouchPhase::Began, 0, 2000, find("wackPlay")->y);
  touch(engine::TouchPhase::Ended, 0, 2000, find("wackPlay")->y);
  frames(10);
  EXPECT_EQ(scene(), "minigame");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
}

TEST_F(MinigameMenuTest, AnUnlockAndANewBestShowAtTheNextVisit) {
  open("{}");
  // The shop's unlock and a game's best, written while the cabinet is away.
  data().store("miniGame01", 1);
  // Storing changes the data under a screen that is already built, so the label must stay as it
  // was until the menu has been visited and the cabinet is built anew.
  data().store("wackScore", 4200);
  EXPECT_EQ(text("wackNerd"), "---------") << "read once, when the screen is built";
  ASSERT_TRUE(tap("btBack"));
  frames(10);
  ASSERT_EQ(scene(), "menu");
  ASSERT_TRUE(press("minigame"));
  frames(10);
  ASSERT_EQ(scene(), "minigame");
  EXPECT_EQ(text("wackNerd"), "Duru'r'Azir ........");
  EXPECT_EQ(text("wackScore"), "4200 pts");
  EXPECT_TRUE(reachable("wackPlay"));
}

TEST_F(MinigameMenuTest, TheFunFairBoughtInTheShopOpensTheRowAtTheNextVisit) {
  writeData(R"({"moneyUsa": 1000})");
  boot("shop");
  frames(1);
  // Choosing the upgrade and buying it are two taps. The data starts without miniGame01, so the 1
  // asserted after the second tap can come only from the purchase.
  ASSERT_TRUE(tap("upgrade09"));  // Fun Fair
  frames(1);
  ASSERT_TRUE(tap("shoppingIcon"));
  frames(1);
  ASSERT_EQ(data().number("miniGame01"), 1);
  ASSERT_TRUE(tap("playBtn"));
  frames(10);
  ASSERT_EQ(scene(), "menu");
  ASSERT_TRUE(press("minigame"));
  frames(10);
  ASSERT_EQ(scene(), "minigame");
  EXPECT_EQ(text("wackNerd"), "Duru'r'Azir ........");
  EXPECT_TRUE(reachable("wackPlay"));
  EXPECT_EQ(text("bruntFall"), "---------");
}

TEST_F(MinigameMenuTest, PlayStopsEverySoundAndComingBackStartsTheMenuMusicAgain) {
  open(R"({"miniGame01": 1})");
  frames(60);  // the menu music has played two seconds
  ASSERT_TRUE(tap("wackPlay"));
  frames(1);
  EXPECT_EQ(scene(), "wacknerd");
  EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::Fade);
  // Rewinding is what is tested here: without the sixty frames of play before the tap, the stream
  // would be at its start anyway.
  EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic));
  const auto log = engine().audio().log();
  EXPECT_NE(std::find(log.begin(), log.end(), "stop 0"), log.end());
  frames(10);
  EXPECT_EQ(engine().audio().musicFile(), "music/carnival.mp3");

  ASSERT_TRUE(press("btPause"));
  frames(2);
  ASSERT_TRUE(press("btQuit"));
  frames(10);
  ASSERT_EQ(scene(), "minigame");
  EXPECT_EQ(engine().audio().musicFile(), "music/menu.mp3");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  const auto after = engine().audio().log();
  // rfind with position 0 matches only at the front of the line. Looking at the last entry proves
  // that nothing touched the sound after the menu music started, and "from=start" that it did not
  // pick up at an old position.
  EXPECT_EQ(after.back().rfind("playMusic music/menu.mp3", 0), 0u) << after.back();
  EXPECT_NE(after.back().find("from=start"), std::string::npos) << after.back();
}

TEST_F(MinigameMenuTest, BruntFallPlaysOnceUnlocked) {
  // Only miniGame02 is set, so this row must open by its own flag, without the first game being
  // unlocked.
  open(R"({"miniGame02": 1})");
  ASSERT_TRUE(tap("fallPlay"));
  frames(1);
  EXPECT_EQ(scene(), "bruntfall");
  EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic));
}

TEST_F(MinigameMenuTest, BackAndEscapeClickAndSlideDownToTheMenuOnce) {
  for (const bool byKey : {false, true}) {
    open("{}");
    if (byKey) {
      key("Escape");
    } else {
      ASSERT_TRUE(tap("btBack"));
    }
    // One frame is enough: the scene's name changes at once, while the slide is still under way.
    // Unlike play, leaving this way must not stop the music.
    frames(1);
    EXPECT_TRUE(played("sound/click.mp3"));
    EXPECT_EQ(scene(), "menu");
    EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideDown);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  }
}

}  // namespace
}  // namespace brunt::test
