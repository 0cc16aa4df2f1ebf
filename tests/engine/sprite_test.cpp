// Sprites take their frame from exact engine time: the same tick shows the same frame on
// every machine, however the frames before it went.
#include <gtest/gtest.h>

#include <vector>

#include "engine/support/display_fixture.hpp"
#include "engine/support/temp_assets.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;
using testing::TempAssets;

class SpriteTiming : public ::testing::Test {
 protected:
  // A 16-frame sheet without a picture (placeholder frames): timing needs no art.
  Sprite* make(int loopCount) {
    auto sheet = world.display->newImageSheet("anim/none.png", 32, 32, 16);
    return world.display->newSprite(world.stage(), {{sheet, 1, 16}}, {{"run", 1, 16, 600, loopCount}});
  }
  // Step 6 of the tick at `frame`.
  void at(int64_t frame) {
    world.setFrame(frame);
    world.display->updateSprites(world.now);
  }
  DisplayWorld world;
};

struct FrameAt {
  int64_t tick;
  int frame;
  bool playing;
};

struct TimingCase {
  const char* what;
  int loopCount;
  int64_t startTick;
  std::vector<FrameAt> expected;
};

class SequenceFrames : public SpriteTiming, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SequenceFrames, FrameComesFromTheTimeSinceThePlayStarted) {
  const TimingCase& c = GetParam();
  Sprite* s = make(c.loopCount);
  at(c.startTick);
  s->play();
  for (const FrameAt& f : c.expected) {
    at(c.startTick + f.tick);
    EXPECT_EQ(s->frame(), f.frame) << c.what << " at tick +" << f.tick;
    EXPECT_EQ(s->isPlaying(), f.playing) << c.what << " at tick +" << f.tick;
  }
}

// 16 frames over 600 ms: frame k starts at (k-1) x 37.5 ms, so frame 16 first shows on
// the 17th tick (566.7 ms) and the pass ends on the 18th (600 ms).
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceFrames,
    ::testing::Values(
        TimingCase{"looping from tick 0", 0, 0,
                   {{0, 1, true}, {1, 1, true}, {2, 2, true}, {3, 3, true}, {9, 9, true}, {16, 15, true},
                    {17, 16, true}, {18, 1, true}, {20, 2, true}, {35, 16, true}, {36, 1, true}}},
        TimingCase{"looping from tick 7", 0, 7, {{0, 1, true}, {16, 15, true}, {17, 16, true}, {18, 1, true}}},
        TimingCase{"once", 1, 0, {{17, 16, true}, {18, 16, false}, {40, 16, false}}},
        TimingCase{"twice", 2, 3, {{17, 16, true}, {18, 1, true}, {35, 16, true}, {36, 16, false}, {90, 16, false}}}));

TEST_F(SpriteTiming, PauseHoldsTheFrameAndPlayGoesOnFromIt) {
  Sprite* s = make(0);
  s->play();
  at(9);
  EXPECT_EQ(s->frame(), 9);
  s->pause();
  for (int t = 10; t < 30; ++t) at(t);
  EXPECT_EQ(s->frame(), 9);
  EXPECT_FALSE(s->isPlaying());
  world.setFrame(30);  // played again in tick 30, before its sprites take their frame
  s->play();
  at(30);
  EXPECT_EQ(s->frame(), 9);
  at(32);
  EXPECT_EQ(s->frame(), 10);
  // Frame 9 began 300 ms into the pass; 266.7 ms later the pass is at 566.7 ms: frame 16.
  at(38);
  EXPECT_EQ(s->frame(), 16);
  at(39);
  EXPECT_EQ(s->frame(), 1);
}

TEST_F(SpriteTiming, PlayAfterACountedSequenceEndedStartsOver) {
  Sprite* s = make(1);
  s->play();
  at(20);
  ASSERT_FALSE(s->isPlaying());
  s->play();
  at(21);
  EXPECT_EQ(s->frame(), 1);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(SpriteTiming, SetSequenceAndSetFrameShowAFramePaused) {
  auto sheet = world.display->newImageSheet("anim/none.png", 10, 10, 30);
  Sprite* s = world.display->newSprite(world.stage(), {{sheet, 1, 30}},
                                       {{"idle", 1, 4, 400, 0}, {"jump", 11, 8, 800, 1}});
  s->play();
  at(5);
  s->setSequence("jump");
  EXPECT_EQ(s->sequence(), "jump");
  EXPECT_EQ(s->frame(), 1);
  EXPECT_EQ(s->frameIndex(), 11);
  EXPECT_FALSE(s->isPlaying());
  at(20);
  EXPECT_EQ(s->frame(), 1);
  s->setFrame(5);
  EXPECT_EQ(s->frameIndex(), 15);
  s->setFrame(99);  // clamped to the sequence
  EXPECT_EQ(s->frame(), 8);
  s->setSequence("nope");  // unknown: nothing changes
  EXPECT_EQ(s->sequence(), "jump");
}

TEST(SpriteSheets, FramesAreReadAcrossThenDownAndAcrossSheets) {
  TempAssets files;
  files.add("", "player/run.png");
  files.add("", "player/dash.png");
  DisplayWorld world(computeScreen(1024, 768), files.dir(""));
  world.renderer.sizes["run.png"] = {100, 60};  // 3 columns of 30 x 20 (10 px spare), 3 rows
  world.renderer.sizes["dash.png"] = {40, 40};
  auto run = world.display->newImageSheet("player/run.png", 30, 20, 9);
  auto dash = world.display->newImageSheet("player/dash.png", 20, 20, 4);
  EXPECT_EQ(run->columns, 3);
  EXPECT_EQ(dash->columns, 2);
  // Frames 4..9 of the run sheet, then frames 2..4 of the dash sheet.
  Sprite* s = world.display->newSprite(world.stage(), {{run, 4, 6}, {dash, 2, 3}}, {{"all", 1, 9, 900, 0}});
  struct Want {
    int frame;
    const ImageSheet* sheet;
    int sx, sy, sw;
  };
  for (const Want& w : std::vector<Want>{{1, run.get(), 0, 20, 30},
                                         {3, run.get(), 60, 20, 30},
                                         {6, run.get(), 60, 40, 30},
                                         {7, dash.get(), 20, 0, 20},
                                         {9, dash.get(), 20, 20, 20}}) {
    s->setFrame(w.frame);
    int sx, sy, sw, sh;
    EXPECT_EQ(s->currentSheet(sx, sy, sw, sh), w.sheet) << "frame " << w.frame;
    EXPECT_EQ(sx, w.sx) << "frame " << w.frame;
    EXPECT_EQ(sy, w.sy) << "frame " << w.frame;
    EXPECT_EQ(sw, w.sw) << "frame " << w.frame;
    EXPECT_FLOAT_EQ(s->width(), static_cast<float>(w.sw));
  }
}

TEST(SpriteSheets, AMissingSheetStillHasItsFramesLaidOut) {
  DisplayWorld world;
  auto sheet = world.display->newImageSheet("anim/gone.png", 16, 24, 5);
  EXPECT_EQ(sheet->texture, nullptr);
  EXPECT_EQ(sheet->columns, 5);
  EXPECT_EQ(sheet->frameCount, 5);
  Sprite* s = world.display->newSprite(world.stage(), {{sheet, 1, 5}}, {});
  s->setFrame(4);
  EXPECT_FLOAT_EQ(s->width(), 16);
  EXPECT_FLOAT_EQ(s->height(), 24);
}

TEST(FrameLists, ShowOneFileAtATimeClampedToTheList) {
  DisplayWorld world;
  FrameList* f = world.display->newFrameList(world.stage(), {"a.png", "b.png", "c.png"}, 40, 30);
  EXPECT_EQ(f->frameCount(), 3);
  EXPECT_EQ(f->currentImage()->path(), "a.png");
  f->setFrame(3);
  EXPECT_EQ(f->currentImage()->path(), "c.png");
  f->setFrame(0);
  EXPECT_EQ(f->frame(), 1);
  f->setFrame(7);
  EXPECT_EQ(f->frame(), 3);
  EXPECT_FLOAT_EQ(f->width(), 40);
}

}  // namespace
}  // namespace brunt::engine
