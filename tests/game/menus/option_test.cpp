// The options screen: the volume in whole tenths between minus and plus, saved at every
// accepted step and heard at once; the tutorial again; the gallery once Paris is won; back
// to the menu by the button or Escape.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

class OptionTest : public GameFixture {
 protected:
  void open(const std::string& json = "{}") {
    writeData(json);
    boot("option");
    frames(1);
  }
  int sliderFrame() { return static_cast<int>(std::get<double>(*probe("@volumeControl.frame"))); }
  int tenths() { return static_cast<int>(std::get<double>(*probe("volumeTenths"))); }
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
  // Taps the button and checks what it did: its sound always, a save only when it stepped.
  void step(const char* button, bool moves) {
    const int saves = data().saveCount();
    const int before = tenths();
    ASSERT_TRUE(tap(button));
    frames(1);
    EXPECT_TRUE(played(std::string("sound/") + button + ".wav")) << button;
    const int after = before + (moves ? (std::string(button) == "plus" ? 1 : -1) : 0);
    EXPECT_EQ(tenths(), after) << button;
    EXPECT_EQ(sliderFrame(), after + 1) << button;
    EXPECT_EQ(data().saveCount(), saves + (moves ? 1 : 0)) << button;
    EXPECT_EQ(engine().audio().volume(), data().number("volume")) << "heard at once";
  }
};

// On every screen shape the wall covers all of what shows (no sliver of the bars beside it)
// and every control and caption is on the screen.
TEST_F(OptionTest, TheWallFillsEveryScreenAndTheControlsAreOnIt) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    open(R"({"paris": 1})");
    const engine::Rect shows = engine().screen().visibleArea();
    ASSERT_NE(find("background"), nullptr);
    EXPECT_TRUE(inside(shows, find("background")->contentBounds()));
    for (const char* name : {"btBack", "moin", "volumeControl", "plus", "volumeTitre", "tutorial", "tutorialTitre",
                             "btNews", "resetTitre"}) {
      ASSERT_NE(find(name), nullptr) << name;
      EXPECT_TRUE(inside(find(name)->contentBounds(), shows)) << name;
    }
  }
}

TEST_F(OptionTest, TenStepsDownReachSilenceAndTenUpReturnExactlyToFull) {
  open();
  EXPECT_EQ(data().number("volume"), 1.0);
  EXPECT_EQ(sliderFrame(), 11);
  EXPECT_EQ(engine().audio().musicFile(), "music/menu.mp3");
  step("plus", false);
  EXPECT_EQ(data().number("volume"), 1.0);
  for (int i = 0; i < 10; ++i) step("moin", true);
  EXPECT_EQ(data().number("volume"), 0.0);
  EXPECT_EQ(sliderFrame(), 1);
  step("moin", false);
  for (int i = 0; i < 10; ++i) step("plus", true);
  EXPECT_EQ(data().number("volume"), 1.0) << "whole tenths: no float sum drifts";
  EXPECT_EQ(engine().audio().volume(), 1.0);
}

TEST_F(OptionTest, TheLevelSurvivesARestart) {
  open();
  for (int i = 0; i < 7; ++i) step("moin", true);
  boot("option");
  frames(1);
  EXPECT_EQ(tenths(), 3);
  EXPECT_EQ(sliderFrame(), 4);
  EXPECT_DOUBLE_EQ(engine().audio().volume(), 0.3);
}

TEST_F(OptionTest, AStoredVolumeIsReadToTheNearestTenthWithinRange) {
  // A volume outside 0..1 is brought into it when the game starts (the file as it was is kept
  // aside); one inside keeps its value until the player changes it.
  struct Case {
    const char* stored;
    int tenths;
    double held;
  } cases[] = {{"0.3", 3, 0.3},   {"0.349", 3, 0.349}, {"0.35", 4, 0.35},
               {"0.04", 0, 0.04}, {"1.7", 10, 1},      {"-2", 0, 0}};
  for (const Case& c : cases) {
    open(std::string(R"({"volume": )") + c.stored + "}");
    EXPECT_EQ(tenths(), c.tenths) << c.stored;
    EXPECT_EQ(sliderFrame(), c.tenths + 1) << c.stored;
    EXPECT_EQ(logged("out of range: volume"), c.held != std::stod(c.stored)) << c.stored;
    EXPECT_EQ(data().number("volume"), c.held) << c.stored;
  }
  // From the last case, -2 read as 0: the next step stores a whole tenth again.
  EXPECT_EQ(engine().audio().volume(), 0.0);
  step("plus", true);
  EXPECT_EQ(data().number("volume"), 0.1);
  step("moin", true);
  EXPECT_EQ(data().number("volume"), 0.0);
}

TEST_F(OptionTest, TheGalleryIsThereOnlyOnceParisIsWon) {
  open(R"({"paris": 0})");
  EXPECT_EQ(find("btNews"), nullptr);
  EXPECT_EQ(find("resetTitre"), nullptr);
  const auto tutorial = centreOf("tutorial");
  ASSERT_TRUE(tutorial);
  // Where the button would be, below the tutorial's caption.
  touch(TouchPhase::Began, 0, tutorial->x, 270);
  touch(TouchPhase::Ended, 0, tutorial->x, 270);
  frames(3);
  EXPECT_EQ(scene(), "option");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);

  open(R"({"paris": 1})");
  ASSERT_NE(find("btNews"), nullptr);
  EXPECT_EQ(std::get<std::string>(*probe("@resetTitre.text")), "Look all newspapers");
  ASSERT_TRUE(press("btNews"));
  frames(1);
  EXPECT_EQ(scene(), "newspaper");
  EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic));
  frames(1);  // the lift of the same touch starts nothing more
  frames(6);
  EXPECT_EQ(std::get<std::string>(*probe("music")), "music/theUse.mp3:playing");
  for (int i = 0; i < 8; ++i) {
    key("Space");
    frames(6);
  }
  EXPECT_EQ(scene(), "option");
  frames(5);
  EXPECT_EQ(std::get<std::string>(*probe("music")), "music/menu.mp3:playing");
  EXPECT_NE(find("btNews"), nullptr);
}

TEST_F(OptionTest, TheTutorialCanBeReplayedEvenWhenDone) {
  open(R"({"tutorial": 1})");
  ASSERT_TRUE(tap("tutorial"));
  frames(1);
  EXPECT_EQ(scene(), "tutorial");
  EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::Fade);
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic));
}

TEST_F(OptionTest, BackButtonAndEscapeSlideDownToTheMenuWithTheClick) {
  for (bool escape : {false, true}) {
    open();
    if (escape)
      key("Escape");
    else
      ASSERT_TRUE(press("btBack"));
    frames(1);
    EXPECT_EQ(scene(), "menu");
    EXPECT_TRUE(played("sound/click.mp3"));
    EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideDown);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing) << "the menu lets the music play on";
  }
}

}  // namespace
}  // namespace brunt::test
