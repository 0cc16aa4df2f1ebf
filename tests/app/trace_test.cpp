// The trace: one CSV row after every frame, probes of every kind, empty cells for what the
// scene does not offer, and the list of what it does offer.
#include "app/trace_writer.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/harness.hpp"
#include "app_test_support.hpp"

namespace brunt::app {
namespace {

TEST(CsvCell, QuotesOnlyWhatCsvNeedsQuoted) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"route66", "route66"}, Case{"", ""}, Case{"1;2;3", "1;2;3"},
                        Case{"sound/a.mp3|sound/b.mp3", "sound/a.mp3|sound/b.mp3"}, Case{"a,b", "\"a,b\""},
                        Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\nlines", "\"two\nlines\""}})
    EXPECT_EQ(csvCell(c.in), c.out) << c.in;
}

// A scene with one probe of each kind, a moving rectangle "box", a hidden "badge", a
// sprite "hero" on a missing sheet (it still animates, drawn as a placeholder), a text
// "caption", a picture "page" and a two-picture frame list "nerd"; on the second tick the
// caption changes and the nerd shows its second picture.
class TraceTest : public ::testing::Test {
 protected:
  TraceTest() : t(engine::makeNullBackend(test::backendSize(1024, 768))) {
    auto& data = t.engine->store().open("gameData");
    data.store("moneyUsa", 12.5);
    data.store("costSpeed1", std::vector<double>{100, 120, 90});
    t.show("course", [this](engine::Group& view, engine::Scene& self) {
      auto& display = view.display();
      box = display.newRect(view, 10, 20, 30, 40);
      box->name = "box";
      auto* badge = display.newRect(view, 0, 0, 5, 5);
      badge->name = "badge";
      badge->isVisible = false;
      auto sheet = display.newImageSheet("player/none.png", 20, 10, 4);
      hero = display.newSprite(view, engine::FrameSet{{sheet, 1, 4}}, {engine::Sequence{"courir", 1, 4, 400, 0}});
      hero->name = "hero";
      hero->setSequence("courir");
      hero->play();
      caption = display.newText(view, "Volume Control", 0, 0, "Umbrage", 20);
      caption->name = "caption";
      display.newImage(view, "story/journal2.png", 350, 293)->name = "page";
      nerd = display.newFrameList(view, {"pietons/geek_1_arme.png", "pietons/geek_1_airs.png"}, 40, 60);
      nerd->name = "nerd";
      self.probes().add("counter", [this] { return engine::ProbeValue(static_cast<double>(ticks)); });
      self.probes().add("isDead", [] { return engine::ProbeValue(false); });
      self.probes().add("etat", [] { return engine::ProbeValue(std::string("normal, fast")); });
      self.probes().add("goals", [] { return engine::ProbeValue(std::vector<double>{1, 0.5, 3}); });
    });
    t.engine->addFrameListener([this] {
      ++ticks;
      box->x += 1.5f;
      if (ticks == 2) t.engine->audio().play(t.engine->audio().loadSound("sound/jump1.mp3"));
      if (ticks == 2) {
        caption->setText("Say \"hi\", nerd");
        nerd->setFrame(2);
      }
    });
  }

  std::string trace(const std::vector<std::string>& names, int64_t frames) {
    std::ostringstream out;
    HarnessConfig config;
    config.trace = names;
    config.traceOut = &out;
    Harness harness(*t.engine, std::move(config));
    harness.run(frames);
    return out.str();
  }

  test::TestEngine t;
  engine::RectShape* box = nullptr;
  engine::Sprite* hero = nullptr;
  engine::Text* caption = nullptr;
  engine::FrameList* nerd = nullptr;
  int ticks = 0;
};

TEST_F(TraceTest, EveryKindOfProbeInItsColumn) {
  EXPECT_EQ(trace({"frame", "timeMs", "counter", "isDead", "etat", "goals", "@box.x", "@box.width", "@badge.isVisible",
                   "data.moneyUsa", "data.costSpeed1", "sounds", "volume"},
                  3),
            "frame,scene,frame,timeMs,counter,isDead,etat,goals,@box.x,@box.width,@badge.isVisible,data.moneyUsa,"
            "data.costSpeed1,sounds,volume\n"
            "1,course,1,33,1,0,\"normal, fast\",1;0.5;3,11.5,30,0,12.5,100;120;90,,1\n"
            "2,course,2,66,2,0,\"normal, fast\",1;0.5;3,13,30,0,12.5,100;120;90,sound/jump1.mp3,1\n"
            "3,course,3,100,3,0,\"normal, fast\",1;0.5;3,14.5,30,0,12.5,100;120;90,,1\n");
}

TEST_F(TraceTest, WhatTheSceneDoesNotOfferIsAnEmptyCell) {
  EXPECT_EQ(trace({"runSpeed", "@nobody.x", "@box.colour", "@box", "data.noSuchKey", "music", "previousScene"}, 1),
            "frame,scene,runSpeed,@nobody.x,@box.colour,@box,data.noSuchKey,music,previousScene\n"
            "1,course,,,,,,,\n");
}

TEST_F(TraceTest, SpriteFieldsFollowTheSequenceOverExactTime) {
  // Four frames over 400 ms: frame 2 of the sequence from 100 ms on, frame 4 from 300 ms.
  const std::string csv = trace({"@hero.sequence", "@hero.frame", "@hero.isPlaying"}, 9);
  std::istringstream lines(csv);
  std::string line, row3, row9;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i == 3) row3 = line;
    if (i == 9) row9 = line;
  }
  EXPECT_EQ(row3, "3,course,courir,2,1");  // 100 ms
  EXPECT_EQ(row9, "9,course,courir,4,1");  // 300 ms
}

TEST_F(TraceTest, TextAndImageShowWhatIsOnScreenNow) {
  // A text with a comma and quotes is one CSV cell; a frame list names the picture of its
  // current frame; objects without a text or a picture leave the cell empty.
  EXPECT_EQ(trace({"@caption.text", "@page.image", "@nerd.image", "@box.text", "@box.image", "@hero.image"}, 2),
            "frame,scene,@caption.text,@page.image,@nerd.image,@box.text,@box.image,@hero.image\n"
            "1,course,Volume Control,story/journal2.png,pietons/geek_1_arme.png,,,\n"
            "2,course,\"Say \"\"hi\"\", nerd\",story/journal2.png,pietons/geek_1_airs.png,,,\n");
}

TEST_F(TraceTest, MusicShowsItsFileAndState) {
  auto& audio = t.engine->audio();
  audio.playMusic(audio.loadStream("music/menu.mp3"));
  EXPECT_EQ(trace({"music"}, 1), "frame,scene,music\n1,course,music/menu.mp3:playing\n");
  audio.pause(engine::Audio::kMusicChannel);
  EXPECT_EQ(trace({"music"}, 1), "frame,scene,music\n1,course,music/menu.mp3:paused\n");
}

TEST_F(TraceTest, OfferedProbesListTheSceneAndItsObjects) {
  HarnessConfig config;
  Harness harness(*t.engine, std::move(config));
  harness.run(1);
  const auto offered = harness.probes().offered();
  for (const char* name : {"frame", "timeMs", "scene", "previousScene", "music", "sounds", "volume", "data.moneyUsa",
                           "data.costSpeed1", "@box.x", "@box.height", "@badge.isVisible", "@hero.sequence",
                           "@hero.isPlaying", "counter", "etat", "goals", "isDead", "@caption.text", "@page.image",
                           "@nerd.image", "@nerd.frame"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end()) << name;
  for (const char* name : {"@box.sequence", "@box.text", "@box.image", "@caption.image", "@page.text", "@hero.image"})
    EXPECT_EQ(std::find(offered.begin(), offered.end(), name), offered.end()) << name;
  EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
}

}  // namespace
}  // namespace brunt::app
