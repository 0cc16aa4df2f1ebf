// The boot and the opening screens: the boot's steps, the logo's 2200 ms, the title's
// rush and zoom with one switch to the menu however many touches come, and the relays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprite.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

class BootTest : public GameFixture {
 protected:
  int audioLogCount(const std::string& line) {
    const auto log = engine().audio().log();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
  double number(const char* probeName) {
    auto v = probe(probeName);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
  }
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
};

TEST_F(BootTest, BootStepsLeaveTheGameReadyOnTheLogo) {
  boot();
  EXPECT_EQ(scene(), "logo");
  EXPECT_TRUE(engine().input().multitouch());
  ASSERT_NE(shared().menuMusic, engine::kNoSound);
  EXPECT_EQ(engine().audio().gamePath(shared().menuMusic), "music/menu.mp3");
  EXPECT_EQ(&shared().gameData, engine().store().find("gameData"));
  for (const char* name : {"logo", "title", "menu", "carte", "loading", "restart"})
    EXPECT_TRUE(engine().scenes().has(name)) << name;
}

TEST_F(BootTest, TheLogoLeadsToTheTitleAfter2200MsAndTheTitleStartsTheMenuMusic) {
  boot();
  frames(12);  // 400 ms: the animated logo has played once and holds its last frame
  auto* logo = dynamic_cast<engine::Sprite*>(find("logoAnim"));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->frame(), 20);
  EXPECT_FALSE(logo->isPlaying());

  frames(53);
  EXPECT_EQ(engine().timeMs(), 2166);
  EXPECT_EQ(scene(), "logo");
  frames(1);
  EXPECT_EQ(engine().timeMs(), 2200);
  EXPECT_EQ(scene(), "title") << "the switch is made at 2200 ms";
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  // The fade takes 150 ms (5 frames); the title's enter starts its sound and the music.
  frames(4);
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  frames(1);
  EXPECT_TRUE(played("sound/introPunch.wav"));
  EXPECT_EQ(engine().audio().musicFile(), "music/menu.mp3");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  // The logo's view was purged after the switch; the menu waits, built, behind the title.
  EXPECT_EQ(engine().scenes().viewOf("logo"), nullptr);
  EXPECT_NE(engine().scenes().viewOf("menu"), nullptr);
  EXPECT_EQ(audioLogCount("loadStream music/menu.mp3"), 1) << "the menu music is loaded once";
}

TEST_F(BootTest, TheTitleScrollsSlowlyUntilTouched) {
  boot("title");
  frames(3);
  EXPECT_FLOAT_EQ(find("logo")->xScale, 2) << "the logo pops to twice its size in 100 ms";
  frames(3);
  EXPECT_FLOAT_EQ(find("logo")->xScale, 1) << "and back in 100 ms";
  const float street = find("street1")->x;
  frames(10);
  EXPECT_FLOAT_EQ(find("street1")->x, street - 10);
  EXPECT_FLOAT_EQ(find("building")->x, 900) << "the building waits until a touch";
  EXPECT_EQ(number("scrollSpeed"), 1);
  // A backdrop that has gone 75 units past its width comes round behind the other.
  frames(700);
  const float a = find("street1")->x, b = find("street2")->x;
  EXPECT_GT(std::min(a, b), -(671.0f + 75));
  EXPECT_FLOAT_EQ(std::max(a, b) - std::min(a, b), 671 - 2);
  EXPECT_EQ(scene(), "title");
}

TEST_F(BootTest, EveryTouchOnTheTitleRushesAndTheMenuComesOnce) {
  struct Case {
    const char* what;
    bool touchEveryFrame;
  } cases[] = {{"one tap", false}, {"touches on every frame, every phase, two fingers", true}};
  for (const auto& c : cases) {
    boot("title");
    frames(3);
    const uint64_t switches = engine().scenes().completedSwitches();
    touch(TouchPhase::Began, 0, 100, 100);
    touch(TouchPhase::Ended, 0, 100, 100);
    frames(1);
    EXPECT_EQ(number("scrollSpeed"), 15) << c.what;
    EXPECT_EQ(std::get<bool>(*probe("buildingActive")), true) << c.what;
    EXPECT_FLOAT_EQ(find("building")->x, 885) << c.what;

    // The building needs 43 frames at 15 to reach the middle, then 10 frames of zoom.
    int tick = 1;
    float lastBuildingX = find("building")->x;
    bool rushedAgain = false;
    while (scene() == "title" && tick < 200) {
      if (c.touchEveryFrame) {
        const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        touch(phases[tick % 3], 0, 300, 200);
        touch(phases[(tick + 1) % 3], 1, 50, 300);
      }
      frames(1);
      ++tick;
      if (scene() != "title") break;
      const float x = find("building")->x;
      // While zooming the speed is 0, so the building only moves when a touch set it to 15.
      if (tick > 43 && x < lastBuildingX) rushedAgain = true;
      lastBuildingX = x;
      if (tick == 51) {  // nine frames of zoom so far
        EXPECT_FLOAT_EQ(engine().scenes().currentView()->xScale, 1.9f) << c.what;
        EXPECT_FLOAT_EQ(engine().scenes().currentView()->x, -9 * 25.0f) << c.what;
        EXPECT_FLOAT_EQ(engine().scenes().currentView()->y, -9 * 25.0f) << c.what;
        EXPECT_EQ(number("scrollSpeed"), 0) << c.what;
      }
    }
    EXPECT_EQ(tick, 52) << c.what << ": the switch comes on the 10th frame of the zoom";
    EXPECT_EQ(scene(), "menu") << c.what;
    EXPECT_EQ(rushedAgain, c.touchEveryFrame) << c.what;
    frames(8);
    EXPECT_TRUE(engine().scenes().inTransition()) << c.what << ": the fade to the menu takes 300 ms";
    frames(1);
    EXPECT_FALSE(engine().scenes().inTransition()) << c.what;
    frames(21);
    EXPECT_EQ(scene(), "menu") << c.what;
    EXPECT_EQ(engine().scenes().previousName(), "title") << c.what;
    EXPECT_EQ(engine().scenes().completedSwitches(), switches + 1) << c.what << ": one switch";
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing) << "the menu lets the music play on";
  }
}

TEST_F(BootTest, ARetryThroughRestartRebuildsTheSceneThatWasLeft) {
  writeData(R"({"tutorial": 1})");
  boot("carte");
  frames(1);
  ASSERT_TRUE(tap("texas"));
  frames(7);
  ASSERT_EQ(std::get<std::string>(*probe("postcard66.state")), "shown");
  const float shownY = find("postcard66")->y;

  ASSERT_TRUE(engine().scenes().gotoScene("restart", {engine::Effect::Fade, 150}));
  EXPECT_EQ(std::get<std::string>(*probe("replay")), "carte");
  // 150 ms in, 600 ms held (the timer starts on the 5th frame and fires on the 23rd),
  // then 500 ms out.
  frames(5 + 17);
  EXPECT_EQ(scene(), "restart");
  frames(1);
  EXPECT_EQ(scene(), "carte");
  frames(14);
  EXPECT_TRUE(engine().scenes().inTransition()) << "the fade back in takes 500 ms";
  frames(1);
  EXPECT_FALSE(engine().scenes().inTransition());
  EXPECT_EQ(engine().scenes().viewOf("restart"), nullptr);
  EXPECT_EQ(std::get<std::string>(*probe("postcard66.state")), "hidden") << "nothing survives the retry";
  EXPECT_GT(find("postcard66")->y, shownY);
  // And the rebuilt map works as new.
  ASSERT_TRUE(tap("texas"));
  frames(7);
  EXPECT_EQ(std::get<std::string>(*probe("postcard66.state")), "shown");
}

TEST_F(BootTest, TheLoadingRelayShowsAnySceneAndSendsBackWhenThereIsNone) {
  struct Case {
    const char* city;
    const char* arrives;
  } cases[] = {{"menu", "menu"}, {"nowhere", "carte"}};
  for (const auto& c : cases) {
    writeData(R"({"tutorial": 1})");
    boot("carte");
    frames(1);
    ASSERT_TRUE(engine().scenes().gotoScene("loading", {engine::Effect::Fade, 150}, {{"city", c.city}}));
    EXPECT_EQ(std::get<std::string>(*probe("city")), c.city);
    frames(5 + 5);  // the fade in, then 200 ms: the timer fires on the 6th frame
    EXPECT_EQ(scene(), "loading") << c.city;
    frames(1);
    EXPECT_EQ(scene(), c.arrives) << c.city;
    frames(8);
    EXPECT_TRUE(engine().scenes().inTransition()) << c.city << ": a fade of 300 ms";
    frames(1);
    EXPECT_FALSE(engine().scenes().inTransition()) << c.city;
    frames(10);
    EXPECT_EQ(scene(), c.arrives) << c.city;
  }
  EXPECT_TRUE(logged("no scene \"nowhere\""));
}

}  // namespace
}  // namespace brunt::test
