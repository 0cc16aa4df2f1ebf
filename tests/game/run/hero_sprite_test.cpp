// The hero's sprite: seven sheets in one set of 84 frames and the sequences over it.
#include <gtest/gtest.h>

#include "game/run/hero_sprite.hpp"
#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

class HeroSpriteTest : public test::RunFixture {};

TEST_F(HeroSpriteTest, SevenSheetsMakeEightyFourFrames) {
  startRun("route66");
  const engine::Sprite& hero = *run().hero.sprite;
  const engine::FrameSet& set = hero.frames();
  // Must stop the test on failure: the loop below indexes the seven rows by the set's own size.
  ASSERT_EQ(set.size(), 7u);
  // The test screen (1024 x 768) has a content scale of 0.5: the "-x2" sheets, drawn at half.
  ASSERT_TRUE(engine().screen().useX2Sheets());
  // At this scale a 316 x 276 frame covers 158 x 138 content units.
  EXPECT_FLOAT_EQ(hero.xScale, 0.5f);
  struct Row {
    const char* path;
    int frameW, count;
  };
  const Row rows[] = {{"player/courir_v4-x2.png", 316, 12}, {"player/saut_v3-x2.png", 316, 18},
                      {"player/dash_v1-x2.png", 316, 5},    {"player/lancer_v1-x2.png", 316, 18},
                      {"player/tombe_v1-x2.png", 316, 16},  {"player/victory-x2.png", 315, 8},
                      {"player/mort-x2.png", 316, 7}};
  int total = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    EXPECT_EQ(set[i].sheet->path, rows[i].path);
    EXPECT_EQ(set[i].sheet->frameWidth, rows[i].frameW) << rows[i].path;
    EXPECT_EQ(set[i].sheet->frameHeight, 276) << rows[i].path;
    // Frame numbers here are local to each sheet, unlike the set-wide ones the sequences use.
    EXPECT_EQ(set[i].first, 1);
    EXPECT_EQ(set[i].count, rows[i].count);
    total += set[i].count;
  }
  // 12 + 18 + 5 + 18 + 16 + 8 + 7 = 84.
  EXPECT_EQ(total, kHeroFrameCount);
}

TEST_F(HeroSpriteTest, SequencesStartWhereTheirSheetsLie) {
  startRun("route66");
  engine::Sprite& hero = *run().hero.sprite;
  EXPECT_EQ(hero.sequence(), "running");
  EXPECT_TRUE(hero.isPlaying());
  EXPECT_FLOAT_EQ(hero.x, 100);
  // Set-wide numbers, counted on from the sheets before: jumping is 1 + 12 = 13, dash 13 + 18 =
  // 31, throw 31 + 5 = 36. The last sheet spans 78 to 84, and mort starts on its second frame, 79.
  const std::pair<const char*, int> firsts[] = {{"running", 1}, {"jumping", 13}, {"dash", 31}, {"throw", 36},
                                                {"hit", 54},    {"victory", 70}, {"mort", 79}};
  for (auto [name, first] : firsts) {
    hero.setSequence(name);
    // No frame runs after the switch, so the index read is the sequence's first, before the
    // animation can advance.
    EXPECT_EQ(hero.frameIndex(), first) << name;
  }
}

TEST_F(HeroSpriteTest, HeroBoxFollowsTheHero) {
  startRun("route66");
  const engine::RectShape& box = *run().heroBox;
  EXPECT_FALSE(box.isVisible);
  EXPECT_FLOAT_EQ(box.width(), 50);
  EXPECT_FLOAT_EQ(box.height(), 100);
  // Ten units right of the sprite, which stands at x 100.
  EXPECT_FLOAT_EQ(box.x, 110);
  frames(3);
  // The jump is pressed only once the hero has landed, so the rise checked below comes from that
  // press.
  ASSERT_TRUE(run().state.onGround);
  press("btJump");
  frames(6);
  EXPECT_FLOAT_EQ(box.y, static_cast<float>(run().hero.y));
  // y grows downward, so a smaller value means the box went up with him.
  EXPECT_LT(box.y, 300);
}

}  // namespace
}  // namespace brunt::game
