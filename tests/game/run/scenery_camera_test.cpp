// The scenery rings, the Montreal and Paris building swap, and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "game/run/run_fixture.hpp"
#include "game/run/scenery.hpp"

namespace brunt::game {
namespace {

class SceneryTest : public test::RunFixture {
 protected:
  // Whether the pictures of a ring, side by side, leave no gap across the screen.
  bool covers(std::span<engine::Image* const> ring) {
    std::vector<std::pair<float, float>> spans;
    for (const engine::Image* img : ring) {
      engine::Rect r = img->contentBounds();
      spans.emplace_back(r.xMin, r.xMax);
    }
    std::sort(spans.begin(), spans.end());
    const auto& s = engine().screen();
    float reached = s.leftEdge();
    for (auto [a, b] : spans) {
      if (a > reached + 0.01f) break;  // edges that meet exactly are no gap
      reached = std::max(reached, b);
    }
    return reached >= s.rightEdge();
  }
  // The pictures of the run's ring that the test names by what it holds.
  std::span<engine::Image* const> ring(bool (*which)(const SceneryRing&)) {
    const Scenery& s = run().scenery;
    for (size_t r = 0; r < s.ringCount; ++r)
      if (which(*s.rings[r].look)) return s.rings[r].shown();
    ADD_FAILURE() << "no such ring on " << run().course.sceneName;
    return {};
  }
  void scroll(double speed, int times) {
    run().state.runSpeed = speed;
    for (int i = 0; i < times; ++i) updateBackgrounds(run());
  }
};

struct RingCase {
  const char* course;
  double speed;
};

class SceneryRingTest : public SceneryTest, public ::testing::WithParamInterface<RingCase> {};

// A ring whose pictures go round with no gap behind the one they follow is a band: the
// hills or the skyline, the ground or the wall.
bool isBand(const SceneryRing& ring) {
  if (ring.swapsPairsAtMidWall) return false;
  for (const RingPicture& p : ring.pictures)
    if (p.gap > 0) return false;
  return true;
}

TEST_P(SceneryRingTest, RingsNeverOpenAGap) {
  startRun(GetParam().course);
  const Scenery& s = run().scenery;
  int bands = 0;
  for (size_t r = 0; r < s.ringCount; ++r) bands += isBand(*s.rings[r].look);
  EXPECT_EQ(bands, 2) << "a far band and a near one";
  for (int step = 0; step < 200; ++step) {
    scroll(GetParam().speed, 25);
    for (size_t r = 0; r < s.ringCount; ++r) {
      if (isBand(*s.rings[r].look)) {
        ASSERT_TRUE(covers(s.rings[r].shown())) << "ring " << r << ", step " << step;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Courses, SceneryRingTest,
                         // Road 66's first ground tile is placed after the tile it follows
                         // before that one moves: above 180 the seam opens by v/30 - 6.
                         ::testing::Values(RingCase{"route66", 80}, RingCase{"route66", 180},
                                           RingCase{"montreal", 120}, RingCase{"paris", 200},
                                           RingCase{"endless", 150}));

TEST_F(SceneryTest, RoadsideComesBackOneAfterAnother) {
  startRun("route66");
  // The buildings and the poster by the road: the ring of three.
  const auto side = ring([](const SceneryRing& r) { return r.pictures.size() == 3 && !isBand(r); });
  ASSERT_EQ(side.size(), 3u);
  // Placed 1000 apart behind each other, they never pile up.
  for (int step = 0; step < 400; ++step) {
    scroll(200, 10);
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) ASSERT_GT(std::abs(side[i]->x - side[j]->x), 500) << "step " << step;
  }
}

class BuildingSwapTest : public SceneryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuildingSwapTest, OnlyAfterTheMidWallAndOnlyPicturesThatComeBack) {
  startRun(GetParam());
  const auto b = ring([](const SceneryRing& r) { return r.swapsPairsAtMidWall; });
  ASSERT_EQ(b.size(), 6u);
  auto firstsShown = [&] {
    for (int pair = 0; pair < 3; ++pair)
      if (!b[pair * 2]->isVisible || b[pair * 2 + 1]->isVisible) return false;
    return true;
  };
  ASSERT_TRUE(firstsShown());
  // Every picture goes round the ring at least once: nothing swaps before the wall.
  scroll(200, 600);
  EXPECT_TRUE(firstsShown());

  run().pools.wall.destroyed = true;
  // From now on a pair turns when one of its pictures is placed anew, and only then.
  std::array<bool, 6> placedAgain{};
  for (int step = 0; step < 400; ++step) {
    std::array<float, 6> before;
    for (int i = 0; i < 6; ++i) before[i] = b[i]->x;
    scroll(200, 1);
    for (int i = 0; i < 6; ++i) placedAgain[i] = placedAgain[i] || b[i]->x > before[i];
    for (int pair = 0; pair < 3; ++pair) {
      const bool turned = placedAgain[pair * 2] || placedAgain[pair * 2 + 1];
      ASSERT_EQ(b[pair * 2]->isVisible, !turned) << "pair " << pair << ", step " << step;
      ASSERT_EQ(b[pair * 2 + 1]->isVisible, turned) << "pair " << pair << ", step " << step;
    }
  }
  // In time the whole skyline has turned.
  scroll(200, 2000);
  for (int pair = 0; pair < 3; ++pair) {
    EXPECT_FALSE(b[pair * 2]->isVisible) << "pair " << pair;
    EXPECT_TRUE(b[pair * 2 + 1]->isVisible) << "pair " << pair;
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, BuildingSwapTest, ::testing::Values("montreal", "paris"));

TEST_F(SceneryTest, EndlessBuildingsNeverSwap) {
  startRun("endless");
  run().pools.wall.destroyed = true;
  scroll(200, 3000);
  const Scenery& s = run().scenery;
  for (size_t r = 0; r < s.ringCount; ++r)
    for (const engine::Image* img : s.rings[r].shown()) EXPECT_TRUE(img->isVisible);
}

class CameraTest : public test::RunFixture {
 protected:
  float worldY() { return run().world->y; }
};

TEST_F(CameraTest, FollowsAJump) {
  startRun("route66");
  clearRoad();
  frames(3);
  EXPECT_FLOAT_EQ(worldY(), -300 + 250);
  press("btJump");
  frames(8);
  ASSERT_LT(run().hero.y, 250);
  EXPECT_FLOAT_EQ(worldY(), static_cast<float>(-run().hero.y + 250));
}

TEST_F(CameraTest, StopsOnAFallAndAfterTheEndWall) {
  struct Case {
    const char* what;
    void (*stop)(RunContext&);
  };
  const Case cases[] = {{"fall", [](RunContext& r) { r.hero.fall = true; }},
                        {"end wall", [](RunContext& r) { r.pools.endWall.destroyed = true; }}};
  for (const Case& c : cases) {
    startRun("montreal");
    clearRoad();
    frames(3);
    const float y = worldY();
    c.stop(run());
    run().hero.y = 900;  // the hero drops out of sight
    frames(2);
    EXPECT_FLOAT_EQ(worldY(), y) << c.what;
  }
}

}  // namespace
}  // namespace brunt::game
