// The newspaper sequences: the first page slams in on its own, every tap (a click anywhere,
// Space or Return) brings the next, a tap during a slam slams that same page again, and the
// tap after the last page writes the sequence's key and leads on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/display.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

class SequenceTest : public GameFixture {
 protected:
  void open(const std::string& scene, const std::string& json = "{}") {
    writeData(json);
    boot(scene);
    frames(1);
  }
  // One tap of the n-th kind: a click far from any page, Space, or Return.
  void tapAnywhere(int n = 0) {
    switch (n % 3) {
      case 0:
        touch(TouchPhase::Began, 0, 20, 370);
        touch(TouchPhase::Ended, 0, 24, 372);
        break;
      case 1:
        key("Space");
        break;
      default:
        key("Return");
    }
  }
  int pagesShown() { return static_cast<int>(std::get<double>(*probe("pagesShown"))); }
  float alphaOf(const std::string& name) { return find(name)->alpha; }
  bool punched() {
    const auto s = sounds();
    return std::count(s.begin(), s.end(), "sound/introPunch.wav") == 1;
  }
  // Every value of the box, as text, to see that nothing changed.
  std::map<std::string, std::string> everyValue() {
    std::map<std::string, std::string> all;
    for (const auto& k : data().keys()) {
      std::string v;
      if (data().kind(k) == engine::ValueKind::Number) v = std::to_string(data().number(k));
      for (double d : data().list(k)) v += std::to_string(d) + ";";
      all[k] = v;
    }
    return all;
  }
};

struct SequenceCase {
  const char* scene;
  int pages;
  const char* music;
  const char* key;  // written on leaving; empty: none
  const char* next;
  float pagesY;  // the pages' centre
};

class EverySequence : public SequenceTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(EverySequence, FirstPageAloneThenATapAPageAndOneMoreToLeave) {
  const SequenceCase& c = GetParam();
  open(c.scene, R"({"paris": 1, "intro": 0, "credit": 0})");
  const auto before = everyValue();
  EXPECT_EQ(engine().audio().musicFile(), c.music);
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  ASSERT_NE(find("continu"), nullptr);
  EXPECT_TRUE(dynamic_cast<engine::Sprite*>(find("continu"))->isPlaying());
  EXPECT_EQ(find(std::string("page") + std::to_string(c.pages + 1)), nullptr);
  for (int i = 1; i <= c.pages; ++i) {
    const auto* page = find("page" + std::to_string(i));
    ASSERT_NE(page, nullptr) << i;
    EXPECT_FLOAT_EQ(page->y, c.pagesY) << i;
    EXPECT_EQ(page->alpha, i == 1 ? 1 : 0) << i;
  }
  // The first slam comes on its own: twice the size down to its own in 150 ms.
  EXPECT_GT(find("page1")->xScale, 1.5f);
  frames(5);
  EXPECT_EQ(find("page1")->xScale, 1);
  EXPECT_EQ(pagesShown(), 1);
  EXPECT_EQ(find("page2")->xScale, 2) << "nothing else moved without a tap";

  for (int shown = 2; shown <= c.pages; ++shown) {
    key("Escape");  // no way to skip
    frames(1);
    EXPECT_EQ(pagesShown(), shown - 1);
    tapAnywhere(shown);
    frames(1);
    EXPECT_TRUE(punched()) << shown;
    frames(5);
    EXPECT_EQ(pagesShown(), shown);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(data().number(c.key), 0) << "no key before the end";
  }
  EXPECT_EQ(everyValue(), before);

  tapAnywhere();
  frames(1);
  EXPECT_EQ(scene(), c.next);
  EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::Fade);
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  if (*c.key) {
    EXPECT_EQ(data().number(c.key), 1);
    boot(c.next);  // saved: a restart keeps it
    EXPECT_EQ(data().number(c.key), 1);
  } else {
    EXPECT_EQ(everyValue(), before) << "the gallery writes nothing";
  }
}

// The prompt's white letters lie over the bottom of the pages. On every screen shape a dark
// band lies under them, over every page, across the whole visible width; the prompt is on
// the screen.
TEST_P(EverySequence, ThePromptReadsOnABandOverEveryPage) {
  const SequenceCase& c = GetParam();
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    open(c.scene, R"({"paris": 1})");
    for (int shown = 2; shown <= c.pages; ++shown) {
      tapAnywhere(1);
      frames(6);
    }
    ASSERT_EQ(pagesShown(), c.pages);
    const engine::DisplayObject* band = find("continuBand");
    const engine::DisplayObject* prompt = find("continu");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(prompt, nullptr);
    const engine::Screen& screen = engine().screen();
    EXPECT_TRUE(inside(prompt->contentBounds(), screen.visibleArea()));
    EXPECT_TRUE(inside(prompt->contentBounds(), band->contentBounds()));
    EXPECT_LE(band->contentBounds().xMin, screen.leftEdge());
    EXPECT_GE(band->contentBounds().xMax, screen.rightEdge());
    EXPECT_TRUE(drawnAbove(*prompt, *band));
    for (int i = 1; i <= c.pages; ++i) EXPECT_TRUE(drawnAbove(*band, *find("page" + std::to_string(i)))) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, EverySequence,
                         ::testing::Values(SequenceCase{"story", 4, "music/intro.mp3", "intro", "loading", 172},
                                           SequenceCase{"ending", 4, "music/theUse.mp3", "credit", "carte", 192},
                                           SequenceCase{"newspaper", 8, "music/theUse.mp3", "", "option", 172}),
                         [](const auto& param) { return std::string(param.param.scene); });

TEST_F(SequenceTest, ATapDuringTheFirstSlamAlreadyBringsPageTwo) {
  open("ending");
  EXPECT_GT(find("page1")->xScale, 1);
  tapAnywhere();
  frames(1);
  EXPECT_GT(find("page1")->xScale, 1) << "page 1 is still coming";
  EXPECT_GT(alphaOf("page2"), 0);
  frames(5);
  EXPECT_EQ(pagesShown(), 2);
  EXPECT_EQ(alphaOf("page3"), 0);
}

TEST_F(SequenceTest, QuickTapsSlamTheSamePageAgainAndNeverSkipOne) {
  open("story");
  frames(5);
  // Two taps in one frame, then one a frame while page 2 comes: all of them find page 2.
  tapAnywhere(0);
  tapAnywhere(1);
  frames(1);
  for (int i = 0; i < 3; ++i) {
    const float alpha = alphaOf("page2");
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    tapAnywhere(i);
    frames(1);
    EXPECT_TRUE(punched());
    EXPECT_GE(alphaOf("page2"), alpha) << "slammed again from where it was";
    EXPECT_EQ(alphaOf("page3"), 0);
  }
  frames(5);
  EXPECT_EQ(pagesShown(), 2);
  EXPECT_EQ(find("page2")->xScale, 1);
  EXPECT_EQ(alphaOf("page3"), 0);
  tapAnywhere();
  frames(6);
  EXPECT_EQ(pagesShown(), 3);
}

TEST_F(SequenceTest, ClosingDuringTheStoryShowsItAgainOnTheNextRoad66Start) {
  open("story", R"({"tutorial": 1})");
  for (int i = 0; i < 3; ++i) {
    tapAnywhere(i);
    frames(6);
  }
  ASSERT_EQ(pagesShown(), 4);
  boot("carte");  // the game was closed on the last page
  EXPECT_EQ(data().number("intro"), 0);
  frames(1);
  ASSERT_TRUE(tap("texas"));
  frames(7);
  ASSERT_TRUE(press("btStartRoad"));
  frames(1);
  EXPECT_EQ(std::get<std::string>(*probe("city")), "story");
  frames(1 + 5 + 6);
  EXPECT_EQ(scene(), "story");
  EXPECT_EQ(pagesShown(), 1);
}

TEST_F(SequenceTest, TheStoryRelaysToRoad66) {
  open("story");
  for (int i = 0; i < 4; ++i) {
    tapAnywhere(i);
    frames(6);
  }
  EXPECT_EQ(scene(), "loading");
  EXPECT_EQ(std::get<std::string>(*probe("city")), "route66");
  frames(6 + 6);
  EXPECT_EQ(scene(), "route66");
}

// A new save, started as a player starts the game: logo, title, menu, map, No to the
// tutorial, Road 66, the story's four pages and the run.
TEST_F(SequenceTest, ANewPlayerGoesFromTheTitleThroughTheStoryIntoTheFirstRun) {
  boot();
  auto until = [this](const std::string& name, int most) {
    for (int i = 0; i < most && (scene() != name || engine().scenes().inTransition()); ++i) frames(1);
    return scene() == name && !engine().scenes().inTransition();
  };
  ASSERT_TRUE(until("title", 90));
  touch(TouchPhase::Began, 0, 256, 192);
  touch(TouchPhase::Ended, 0, 256, 192);
  ASSERT_TRUE(until("menu", 150));
  ASSERT_TRUE(press("carte"));
  ASSERT_TRUE(until("carte", 10));
  ASSERT_TRUE(tap("btNo"));
  frames(1);
  ASSERT_TRUE(tap("texas"));
  frames(7);
  ASSERT_TRUE(press("btStartRoad"));
  ASSERT_TRUE(until("story", 20));
  EXPECT_EQ(pagesShown(), 1);
  for (int i = 0; i < 4; ++i) {
    tapAnywhere(i);
    frames(6);
  }
  ASSERT_TRUE(until("route66", 20));
  EXPECT_EQ(data().number("intro"), 1);
  EXPECT_EQ(data().number("tutorial"), 1);
  frames(5);
  EXPECT_TRUE(std::get<bool>(*probe("isPlaying")));
}

}  // namespace
}  // namespace brunt::test
